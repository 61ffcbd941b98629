// The small views that several features place on their screens.
#include <gmock/gmock.h>

#include <set>

#include "base/Format.h"
#include "base/Log.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRUnionclassright.h"
#include "data/support/TestTables.h"
#include "drive/Elements.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "messages/Army.h"
#include "messages/Common.h"
#include "messages/Report.h"
#include "models/heroes/Staff.h"
#include "panels/army/MarchSelectQueue.h"
#include "panels/army/Military.h"
#include "panels/army/ReinforeSoldierItem.h"
#include "panels/army/SoldierSelectItem.h"
#include "panels/cells/ItemDisplay.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/effects/PvePopTips.h"
#include "panels/heroes/HeroURFrame.h"
#include "panels/heroes/LongTimeClickCard.h"
#include "panels/items/Output.h"
#include "panels/items/SlgBagPropNew.h"
#include "panels/items/SlgProp.h"
#include "panels/league/LeagueHelper.h"
#include "panels/league/LeagueIcon.h"
#include "panels/lords/AdmiralIcon.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/heroes/Heroes.h"
#include "ui/ids/world/March.h"
#include "ui/widgets/ExtendedSlider.h"
#include "views/panels/SLGProp.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::EndsWith;
using SharedViewsTest = ScreenFixture;

// Gives an empty name both for an object without an Image and for an Image without a sprite, so a
// missing picture fails a comparison instead of being dereferenced. The object itself must exist.
std::string SpriteOf(const Handle<SceneObject>& object) {
  const auto image = object->GetComponent<Image>();
  return image && image->GetSprite() ? image->GetSprite()->Name : "";
}

// The lines of a kind logged while it lives.
class ErrorLines {
 public:
  // The listener keeps a pointer to this object, so an instance must stay where it was built.
  // Lines is declared before m_Id and is therefore already constructed when the listener is
  // registered; swapping the two members would let an early line reach an unbuilt vector.
  explicit ErrorLines(Console::Kind wanted = Console::Kind::Error)
      : m_Id(Console::AddListener([this, wanted](Console::Kind kind, std::string_view text) {
          // The text is only a view handed to the listener, so it is copied into a string that
          // outlasts the call.
          if (kind == wanted) Lines.emplace_back(text);
        })) {}
  // Runs before the members are destroyed, so no line can arrive once Lines is gone.
  ~ErrorLines() { Console::RemoveListener(m_Id); }

  std::vector<std::string> Lines;

 private:
  int m_Id;
};

// The Right column is a list with one figure per right, looked up by the right's place in it. The
// president's row starts 1, 2, 0, -1, which covers a plain yes, a larger positive figure, nought
// and a negative one.
TEST(LeagueRightTest, ARankHoldsARightOnlyWhenItsRowSaysSoAboveNought) {
  TestTables tables;
  tables.Set<DRUnionclassright>(
      "#Id\tName\tPicture\tRight\n"
      "1\tA\tP\t0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1\n"
      "5\tA\tP\t1|2|0|-1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1\n");
  using enum ELeagueClass;
  using enum ELeagueRight;
  // The member's row is nought except for its last figure, so UR_MonsterOpen also checks that the
  // end of the list is reached.
  const std::tuple<ELeagueClass, ELeagueRight, bool> cases[] = {
      {LC_President, UR_ChangeName, true},    {LC_President, UR_ChangeFlag, true},
      {LC_President, UR_MainLanguage, false}, {LC_President, UR_ChangeMemberMarks, false},
      {LC_Member, UR_ChangeName, false},      {LC_Member, UR_MonsterOpen, true},
  };
  for (const auto& [rank, right, holds] : cases) {
    EXPECT_EQ(LeagueHelper::CheckRight(rank, right), holds) << EnumName(rank) << " " << EnumName(right);
  }

  // Listening starts only now, so the list holds just what this one lookup logs. Rank 3 has no row
  // in the table: the right is refused, and the error names the rank by its number.
  ErrorLines errors;
  EXPECT_FALSE(LeagueHelper::CheckRight(LC_Manager, UR_ChangeName));
  EXPECT_THAT(errors.Lines, ElementsAre(EndsWith("drRight == null eClass = 3")));
}

// The numbers in the badge names do not run with the rarity: 1 takes 01, 2 takes 08 and 3 takes
// 07. Rarity 4 shares 06 with values outside the range, such as 0 and -7. The asset path is the
// same name with a folder before it and .png after it.
TEST(HeroRarityTest, EachRarityHasItsBadgeAndEveryOtherValueTheCommonOne) {
  const std::pair<int, const char*> cases[] = {{1, "HeroView_01_Arcstatic"}, {2, "HeroView_08_Arcstatic"},
                                               {3, "HeroView_07_Arcstatic"}, {4, "HeroView_06_Arcstatic"},
                                               {0, "HeroView_06_Arcstatic"}, {-7, "HeroView_06_Arcstatic"}};
  for (const auto& [ur, name] : cases) EXPECT_EQ(Ur2ImageName(ur), name) << ur;
  EXPECT_EQ(Ur2ImageAsset(2), "Assets/Res/UI_Textures/ANewUI/HeroView_08_Arcstatic.png");
}

TEST_F(SharedViewsTest, ARowShowsItsRecordAndCallsBackWithItself) {
  const auto list = Show("Attr");
  Scope shown;
  std::vector<int64_t> tapped;
  const auto tap = [&](ItemDisplay& row) { tapped.push_back(row.Param->Id); };
  // The record is shown field by field, and a Num of 0 is still printed, unlike in the cells
  // tested further down. The last argument is called with the row that was made and hangs it under
  // the list, so that it is part of the screen when the picture is taken.
  const auto row =
      UIEntityBase::Pop<ItemDisplay>(shown,
                                     DisplayParam{.Id = 7,
                                                  .Quality = 3,
                                                  .Icon = "Assets/Res/UI_Textures/SlgPropIcon/AsianLanternGold.png",
                                                  .Name = "Rum",
                                                  .Level = 4,
                                                  .Num = 0,
                                                  .Value = "+5%",
                                                  .Callback = {&shown, tap}},
                                     {&shown, [&](ItemDisplay& display) { display.SetParent(list); }});
  m_Player.Advance(0.5f);
  EXPECT_EQ(TextOf(row->Go), "Rum Level 4 0 +5%");
  EXPECT_THAT(SpriteOf(row->Go->FindDescendant("bg")), EndsWith("Bg_CommonUI_QualityBg3.png"));
  // The callback gets the row itself, and the tap reads the id from its current Param, not from a
  // copy made when the row was popped.
  row->Go->FindDescendant("button")->GetComponent<CommonButton>()->OnClick.Invoke();
  EXPECT_THAT(tapped, ElementsAre(7));
  Shot("ItemDisplay");

  // Quality 0 keeps the frame of the last use; no record empties the row and its button.
  row->SetData(DisplayParam{.Id = 8, .Name = "Tar"});
  EXPECT_THAT(SpriteOf(row->Go->FindDescendant("bg")), EndsWith("Bg_CommonUI_QualityBg3.png"));
  EXPECT_FALSE(row->Go->FindDescendant("icon")->ActiveSelf());
  // Record 8 brings no callback. The press must not reach the one that came with record 7, which
  // the unchanged list of taps confirms below.
  row->Go->FindDescendant("button")->GetComponent<CommonButton>()->OnClick.Invoke();
  // Without a record the button must lose its listener as well as the row its text, or a press on
  // an empty row would still act for the last record.
  row->SetData(std::nullopt);
  EXPECT_EQ(TextOf(row->Go), "");
  EXPECT_EQ(row->Go->FindDescendant("button")->GetComponent<CommonButton>()->OnClick.Count(), 0u);
  EXPECT_THAT(tapped, ElementsAre(7));

  // Over a row of another template, with the elements that its view has (here a value and nothing else), and no error
  // for those it lacks.
  const ErrorLines errors;
  const auto other = Show("SLGProp");
  SLGPropView keys;
  keys.Bind(*other->GetComponent<ReferenceCollector>());
  // The struct lends the template's Num element to the row under the name value, which is why the
  // text below is the record's Value, 12, and not its Num, 3. It holds a reference into keys, so
  // keys must outlive it.
  const struct { const Keyed<CommonText, RectTransform>& value; } price{keys.Num};
  ItemDisplay view(other, price);
  view.SetData(DisplayParam{.Icon = "Assets/Res/UI_Textures/SlgPropIcon/AsianLanternGold.png",
                            .Name = "Tar",
                            .Level = 2,
                            .Num = 3,
                            .Value = "12"});
  EXPECT_EQ(TextOf(other), "12");
  EXPECT_THAT(errors.Lines, testing::IsEmpty());
}

TEST_F(SharedViewsTest, AHeadShowsItsPictureAndForgetsItsListenersWhenRecycled) {
  const auto list = Show("Attr");
  Scope shown;
  int taps = 0;
  // The tap listener is added from outside, by the code that places the head. It therefore belongs
  // to this use of the head and must not pass on to the next one.
  Ref<AdmiralIcon> icon =
      UIEntityBase::Pop<AdmiralIcon>(shown, 2, {&shown, [&](AdmiralIcon& head) {
                                                  head.SetParent(list);
                                                  head.BtnClick->OnClick.Add(&shown, [&] { ++taps; });
                                                }});
  m_Player.Advance(0.5f);
  EXPECT_THAT(SpriteOf(icon->Object()->FindDescendant("Icon")), EndsWith("WomanElfFaceTealMedal192.png"));
  icon->BtnClick->OnClick.Invoke();
  EXPECT_EQ(taps, 1);

  // Number 999 has no row, so setting up the head logs this error; it has to be allowed before the
  // head is popped.
  m_Errors.Allow("AdmiralIcon Setup DRLordhead dRLordhead == null m_IconId = 999");
  // Recycling clears the click listeners. If they stayed, each reuse would add one more, and a
  // single tap would count for earlier owners too.
  icon->Recycle();
  EXPECT_EQ(icon->BtnClick->OnClick.Count(), 0u);
  // The unknown number is kept in m_IconId, but no picture is set for it, so the one from the
  // head's last use remains.
  icon = UIEntityBase::Pop<AdmiralIcon>(shown, 999);
  EXPECT_EQ(icon->m_IconId, 999);
  EXPECT_THAT(SpriteOf(icon->Object()->FindDescendant("Icon")), EndsWith("WomanElfFaceTealMedal192.png"));
}

TEST_F(SharedViewsTest, AFlagPaintsWhatItsValueHasAndGivesBackEveryField) {
  const auto list = Show("Attr");
  Scope shown;
  League::LeagueIcon value;
  // BackGround 5 picks the fifth shape, which has four areas. Three colours and two emblems are
  // given on purpose: GenPb shows the fields left over filled with 1, so 3, 4, 5 becomes 3, 4, 5,
  // 1 and 2, 1 becomes 2, 1, 1, 1.
  value.BackGround = 5;
  value.BackColors = {3, 4, 5};
  value.Icons = {2, 1};
  const auto place = [&](LeagueIcon& flag) { flag.SetParent(list); };
  Ref<LeagueIcon> flag = UIEntityBase::Pop<LeagueIcon>(shown, value, {&shown, place});
  m_Player.Advance(0.5f);
  ASSERT_EQ(flag->TypeCount(), 5);
  const auto colours = [&] {
    std::vector<int> ids;
    for (const auto& area : flag->Icon().Areas) ids.push_back(area.Color());
    return ids;
  };
  const Msg::PbLeagueIcon painted = flag->GenPb();
  EXPECT_EQ(painted.BackGround, 5);
  EXPECT_THAT(painted.BackColors, ElementsAre(3, 4, 5, 1));
  EXPECT_THAT(painted.Icons, ElementsAre(2, 1, 1, 1));
  // Emblem 1 stands for none: Area1, with emblem 2, shows its icon, while Area2, with emblem 1,
  // hides it.
  const auto emblems = flag->Object()->FindDescendant("Back5");
  EXPECT_TRUE(emblems->FindDescendant("Area1")->Find("Icon")->ActiveSelf());
  EXPECT_FALSE(emblems->FindDescendant("Area2")->Find("Icon")->ActiveSelf());

  // A copy takes the shape and its fields.
  const Ref<LeagueIcon> copy = UIEntityBase::Pop<LeagueIcon>(shown, flag, {&shown, place});
  m_Player.Advance(0.5f);
  EXPECT_EQ(copy->GenPb().BackGround, 5);
  EXPECT_EQ(copy->GenPb().BackColors, painted.BackColors);
  EXPECT_EQ(copy->GenPb().Icons, painted.Icons);
  Shot("LeagueIcon");

  // Hiding the emblems also takes the colours from 3, 4, 5, 1 back to 1, 2, 1, 2, the same four
  // that this shape has after the pool.
  flag->HideAreaIcon();
  EXPECT_THAT(colours(), ElementsAre(1, 2, 1, 2));
  flag->ToGray();
  EXPECT_FLOAT_EQ(emblems->FindDescendant("Area3")->GetComponent<Image>()->GetColor().a, 0.5f);

  // Back from the pool with nothing: the first shape, and each shape as it was left.
  flag->Recycle();
  // The handle in emblems was taken before the recycling, so the check below looks at the very
  // area that was half transparent. Its alpha must be 1 again although the flag now shows shape 1
  // and not shape 5.
  flag = UIEntityBase::Pop<LeagueIcon>(shown, UserData());
  EXPECT_EQ(flag->IconType(), 1);
  EXPECT_FLOAT_EQ(emblems->FindDescendant("Area3")->GetComponent<Image>()->GetColor().a, 1);
  // There are five shapes, so 6 is out of range; the call is ignored and the flag keeps shape 1.
  flag->SetIconType(6);
  EXPECT_EQ(flag->IconType(), 1);
  flag->SetIconType(5);
  EXPECT_THAT(colours(), ElementsAre(1, 2, 1, 2));

  std::set<int> shapes;
  // If the shapes are equally likely, a given one is missed in all 200 draws with a chance of 0.8
  // to the power 200, about 4e-20. The set sorts what was drawn, so the order of the draws does
  // not matter.
  for (int i = 0; i < 200; ++i) {
    flag->Random();
    shapes.insert(flag->IconType());
  }
  EXPECT_THAT(shapes, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(SharedViewsTest, AScoutPanelCountsWhatWasSeenAndFoldsItsListOpenAndClosed) {
  Msg::PbScoutBody body;
  body.HeroQueue = {1, 2};
  // Two soldiers of a known kind and one of kind 999, which has no row. The unknown one still
  // counts in the heading, Soldiers 3, and once the list is open its line shows only the health,
  // 40, without a level.
  for (const int id : {101, 101, 999}) {
    Msg::PbSoldier soldier;
    soldier.TableId = id;
    soldier.Health = 40;
    body.SoliderQueue.push_back(soldier);
  }
  m_Errors.Allow("999");
  const auto heroObject = Show("Military"), soldierObject = Show("Military");
  Military heroes, soldiers;
  heroes.Init(heroObject);
  heroes.SetMilitaryInfo(MilitaryType::Hero, body);
  soldiers.Init(soldierObject);
  soldiers.SetMilitaryInfo(MilitaryType::Solider, body);
  EXPECT_EQ(TextOf(heroObject), "Heroes 2");
  EXPECT_EQ(TextOf(soldierObject), "Soldiers 3");

  // Only active lines are counted, because a folded list may keep its lines as inactive children.
  const auto lines = [](const Handle<SceneObject>& panel, const char* root) {
    const auto shown = panel->FindDescendant(root)->Children();
    return std::ranges::count_if(shown, [](const auto& line) { return line->ActiveSelf(); });
  };
  // Counts icons under inactive lines too, so an icon left behind in a folded line would be
  // noticed.
  const auto icons = [&] {
    int count = 0;
    for (const auto& line : heroObject->FindDescendant("MilitaryInfoRoot")->Children())
      count += line->FindDescendant("InfoIcon")->ChildCount();
    return count;
  };
  const auto tap = [](const Handle<SceneObject>& panel) {
    panel->FindDescendant("MilitaryBtn")->GetComponent<CommonButton>()->OnClick.Invoke();
  };
  tap(soldierObject);
  EXPECT_EQ(TextOf(soldierObject), "Soldiers 3 Lv.1 40 Lv.1 40 40");
  tap(heroObject);
  m_Player.Advance(0.5f);
  EXPECT_EQ(lines(heroObject, "MilitaryInfoRoot"), 2);
  for (const auto& line : heroObject->FindDescendant("MilitaryInfoRoot")->Children()) {
    EXPECT_EQ(line->FindDescendant("InfoIcon")->ChildCount(), line->ActiveSelf() ? 1 : 0);
  }
  Shot("Military");
  // The same button opens and folds. Folding has to give the icons back as well as hide the lines;
  // otherwise opening the list again would put a second icon into each line and the count at the
  // end would be 4 instead of 2.
  tap(heroObject);
  m_Player.Advance(0.1f);
  EXPECT_EQ(lines(heroObject, "MilitaryInfoRoot"), 0);
  EXPECT_EQ(icons(), 0);
  tap(heroObject);
  m_Player.Advance(0.5f);
  EXPECT_EQ(lines(heroObject, "MilitaryInfoRoot"), 2);
  EXPECT_EQ(icons(), 2);

  // Closing destroys the objects themselves, not just the lines. A little time has to pass before
  // the handles turn false.
  heroes.CloseUI();
  soldiers.CloseUI();
  m_Player.Advance(0.1f);
  EXPECT_FALSE(heroObject);
  EXPECT_FALSE(soldierObject);
}

TEST_F(SharedViewsTest, ADropShowsAnItemOrAHeroAndNamesItWhileHeld) {
  const auto object = Show("Output");
  Output output;
  output.Init(object);
  // Pressing and letting go are separate events of the button, so a test can look at the name
  // while the button is held.
  const auto press = [&](const char* key, bool down) {
    const auto button = object->FindDescendant(key)->GetComponent<CommonButton>();
    (down ? button->onPressDown : button->onPressUp).Invoke();
  };
  output.SetSlgPropId(1001);
  EXPECT_TRUE(object->FindDescendant("Item")->ActiveSelf());
  m_Player.Advance(0.3f);
  EXPECT_THAT(SpriteOf(object->FindDescendant("ItemIcon")), EndsWith("/DoubleFishFoam.png"));
  EXPECT_FALSE(object->FindDescendant("Hero")->ActiveSelf());
  press("ItemBg", true);
  EXPECT_EQ(TextOf(object), "1,000 Fish");
  press("ItemBg", false);
  EXPECT_EQ(TextOf(object), "");

  // Item 4201 is a hero's fragment, so the same view has to switch from its Item part to its Hero
  // part, leaving nothing of the fish on screen.
  output.SetSlgPropId(4201);
  m_Player.Advance(0.3f);
  EXPECT_FALSE(object->FindDescendant("Item")->ActiveSelf());
  EXPECT_THAT(SpriteOf(object->FindDescendant("HeroFrame")), EndsWith("Bg_CommonUI_HeroQualityBg3.png"));
  press("HeroIcon", true);
  const std::string hero = TextOf(object);
  Shot("Output");
  press("HeroIcon", false);

  // Id 77 is neither an item nor a hero here, so the whole drop is hidden.
  output.SetSlgPropId(77);
  EXPECT_FALSE(object->ActiveSelf());
  press("HeroIcon", true);
  EXPECT_EQ(TextOf(object), "");
  // The unknown id left the hero of the last drop in place, and the press made while hidden did
  // write his name. It reads as empty above only because the object was inactive; made active
  // again, it shows the same text as before.
  object->SetActive(true);
  EXPECT_EQ(TextOf(object), hero);
}

// A part won is drawn by its own icon in the frame of its attributes' grade: part 209, a red cannon, has attributes of
// grade 5; part 101, a crate, has none and takes the plainest frame. A hero's fragment, item 4201 of hero 1, is drawn
// as the hero is, on the portrait's backdrop, under the frame of his card's grade, 3.
TEST_F(SharedViewsTest, APartOrAFragmentWonIsDrawnAsItsKindIs) {
  const auto list = Show("Attr");
  Scope shown;
  // Pops a cell for one id and kind, hangs it under the list, and lets 0.3 seconds pass before its
  // pictures are looked at.
  const auto cellOf = [&](int id, LootGoodsType goods) {
    // The owner's number differs from the id, so that the one cannot stand for the other.
    const auto cell = UIEntityBase::Pop<SlgBagPropNew>(
        shown, SlgBagPropNew::Param{.Num = 1, .Id = id, .GoodsType = goods, .ver = id + 1},
        {&shown, [&](SlgBagPropNew& made) { made.SetParent(list); }});
    m_Player.Advance(0.3f);
    return cell->Object();
  };
  const auto cannon = cellOf(209, LootGoodsType::Part);
  EXPECT_THAT(SpriteOf(cannon->FindDescendant("Icon")), EndsWith("/CannonRed.png"));
  EXPECT_THAT(SpriteOf(cannon->FindDescendant("BackImg")), EndsWith("/Bg_CommonUI_QualityBg5.png"));
  const auto crate = cellOf(101, LootGoodsType::Part);
  EXPECT_THAT(SpriteOf(crate->FindDescendant("Icon")), EndsWith("/WoodenCrateSand.png"));
  EXPECT_THAT(SpriteOf(crate->FindDescendant("BackImg")), EndsWith("/Bg_CommonUI_QualityBg1.png"));
  // A fragment comes with the same goods kind as any other item, so the kind alone cannot tell the
  // cell to draw a hero; that has to follow from the item id.
  const auto fragment = cellOf(4201, LootGoodsType::Slgprop);
  EXPECT_THAT(SpriteOf(fragment->FindDescendant("HeroIcon")), EndsWith("/PirateCaptainSky.png"));
  EXPECT_THAT(SpriteOf(fragment->FindDescendant("BackImg")), EndsWith("/UICommon_167@Global.png"));
  EXPECT_THAT(SpriteOf(fragment->FindDescendant("Quality")), EndsWith("/Bg_CommonUI_HeroQualityBg3.png"));
  // A fragment is framed in its own hero's grade, the fifth for hero 16's, not in the third of the heroes about it.
  const auto rareFragment = cellOf(4216, LootGoodsType::Slgprop);
  EXPECT_THAT(SpriteOf(rareFragment->FindDescendant("Quality")), EndsWith("/Bg_CommonUI_HeroQualityBg5.png"));
}

// A cell counts what it holds from one on, and shows no count for none.
TEST_F(SharedViewsTest, ACellCountsFromOneAndHidesACountOfNone) {
  const auto list = Show("Attr");
  Scope shown;
  // A null text means that the label must be hidden, in which case its text is not read. A count
  // of 1 is the edge: it is still shown.
  for (const auto& [count, text] : {std::pair<int64_t, const char*>(0, nullptr), {1, "1"}, {25, "25"}}) {
    const auto cell = UIEntityBase::Pop<SlgBagPropNew>(
        shown, SlgBagPropNew::Param{.Num = count, .Id = 2041, .GoodsType = LootGoodsType::Slgprop},
        {&shown, [&](SlgBagPropNew& made) { made.SetParent(list); }});
    m_Player.Advance(0.3f);
    const auto label = cell->Object()->FindDescendant("LeftNum");
    EXPECT_EQ(label->ActiveSelf(), text != nullptr) << count;
    if (text) {
      EXPECT_EQ(label->GetComponent<Text>()->GetText(), text) << count;
    }
  }
}

// A cell asked to let its gain fly sends an item's icon with the cell's count, and nothing for a currency, a hero or a
// part, which their own counters show. Here the props table also holds rows under the ids of fish (4), hero 1 and
// part 209, so that a cell of those kinds taken for an item would fly one of them.
TEST_F(SharedViewsTest, OnlyAnItemCellLetsItsGainFly) {
  // SetTable is given the sample rows with the stray ones appended, because the item case below
  // still needs item 2041 from the sample.
  std::string items = SampleTable("slgprop.txt");
  for (const int id : {4, 1, 209})
    items += Format("{0}\tSlgprop_Name2041\tSlgprop_Des2041\tStray{0}\t1\t18\t1\t0\t\t1\t\n", id);
  SetTable<DRSlgprop>(items);
  const auto list = Show("Attr");
  Scope shown;
  std::vector<std::pair<std::string, int>> flown;
  // Keeps only the file name after the last slash and the count, so the cases need not spell out
  // folders.
  shown.Subscribe<ItemGetEffectHelper::EAAddItemGetEffect>(&shown, [&](const auto& event) {
    for (const ItemEffectVO& flight : event.Parameters.ItemEffectList) {
      const auto& path = flight.m_EffectImagePath;
      flown.emplace_back(path.substr(path.rfind('/') + 1), flight.m_Num);
    }
  });
  const std::tuple<LootGoodsType, int, std::vector<std::pair<std::string, int>>> cases[] = {
      {LootGoodsType::Slgprop, 2041, {{"HourglassGold.png", 3}}},
      {LootGoodsType::Money, 4, {}},
      {LootGoodsType::Slghero, 1, {}},
      {LootGoodsType::Part, 209, {}},
  };
  for (const auto& [goods, id, flights] : cases) {
    const auto cell =
        UIEntityBase::Pop<SlgBagPropNew>(shown, SlgBagPropNew::Param{.Num = 3, .Id = id, .GoodsType = goods},
                                         {&shown, [&](SlgBagPropNew& made) { made.SetParent(list); }});
    m_Player.Advance(0.3f);
    // Anything heard while the cell was being set up is dropped, so the list compared below holds
    // only what ShowGetEffect sends.
    flown.clear();
    cell->ShowGetEffect();
    m_Player.Advance(0.1f);
    EXPECT_EQ(flown, flights) << id;
  }
}

// A battle report's line shows a gain from exactly one, a loss in red, and no count of none.
TEST_F(SharedViewsTest, AReportLineShowsAGainFromExactlyOneAndALossInRed) {
  const auto list = Show("Attr");
  Scope shown;
  // A gain gets a plus sign and is written in full, 2500 and not 2K. A loss is wrapped in bold and
  // red and brings its own minus sign. Nought hides the label, so its text is not compared.
  const std::tuple<int, bool, std::string> cases[] = {
      {-3, true, "<color=#b52b2e><b>-3</b></color>"}, {0, false, ""}, {1, true, "+1"}, {2500, true, "+2500"}};
  for (const auto& [count, isShown, text] : cases) {
    const auto line = UIEntityBase::Pop<SlgProp>(
        shown,
        LoadSlgpropAssetParam{.Type = SlgProp::eSlgProp::SP_Resource, .TableId = 4, .name = "Fish", .count = count},
        {&shown, [&](SlgProp& made) { made.SetParent(list); }});
    m_Player.Advance(0.3f);
    const auto label = line->Object()->FindDescendant("Num");
    EXPECT_EQ(label->ActiveSelf(), isShown) << count;
    if (isShown) {
      EXPECT_EQ(label->GetComponent<Text>()->GetText(), text) << count;
    }
  }
}

TEST_F(SharedViewsTest, AHeroCardHeldForOverHalfASecondOpensTheDetailsOncePerPress) {
  const auto card = Show("Attr")->AddComponent<LongTimeClickCard>();
  int openings = 0;
  // Closes the form after counting it, so that a second opening during the same press would be
  // seen as a new one.
  const auto countOpening = [&] {
    if (!IsOpen(UIFormId::HeroDetails)) return;
    ++openings;
    UIExtension::CloseUIForm(UIFormId::HeroDetails);
    m_Player.Advance(0.1f);
  };
  const PointerEventData pointer;
  card->OnPointerDown(pointer);
  // Let go at 0.45 seconds, just short of the half second. The further second of waiting shows
  // that letting go stops the wait and does not merely delay the opening.
  m_Player.Advance(0.45f);
  card->OnPointerUp(pointer);
  m_Player.Advance(1);
  countOpening();
  EXPECT_EQ(openings, 0);

  card->OnPointerDown(pointer);
  m_Player.Advance(1);
  countOpening();
  EXPECT_EQ(openings, 0) << "without a hero";
  card->m_HeroId = 3;
  card->OnPointerDown(pointer);
  m_Player.Advance(1);
  countOpening();
  // The card is still held. Another full second must not open the form again, so the count stays
  // at 1.
  m_Player.Advance(1);
  countOpening();
  EXPECT_EQ(openings, 1);
  // Leaving the card ends a press just as letting go does; only then can the next press open the
  // details, here after 0.7 seconds.
  card->OnPointerExit(pointer);
  card->OnPointerDown(pointer);
  m_Player.Advance(0.7f);
  countOpening();
  EXPECT_EQ(openings, 2);
}

TEST_F(SharedViewsTest, TipsFiredTogetherStartAThirdOfASecondApartOnAsFewCopiesAsOverlap) {
  const auto spot = Show("PvePopTips");
  PvePopTips tips(spot);
  // Lists the copies in the order in which they were made, not the order of the tips. Copies that
  // have finished stay in Items with used off, so the size of Items is the most that were ever
  // needed at once.
  const auto shown = [&] {
    std::vector<std::string> texts;
    for (const auto& item : tips.Items()) {
      if (item->used) texts.push_back(item->m_Tips->GetText());
    }
    return texts;
  };
  tips.ShowTips("-1", Color::Red());
  for (const char* text : {"-2", "-3", "-4"}) tips.ShowTips(text);
  tips.ShowTips("-5", "Assets/Res/UI_Textures/SlgPropIcon/AsianLanternGold.png");
  m_Player.Advance(0.05f);
  EXPECT_THAT(shown(), ElementsAre("-1"));
  // At 0.95 seconds four tips have started and the first is still up, so each gap is at most 0.95
  // / 3, about 0.317 seconds.
  m_Player.Advance(0.9f);
  EXPECT_THAT(shown(), ElementsAre("-1", "-2", "-3", "-4"));
  // Alpha is left out, so that only the tint is compared.
  const auto rgb = [&] {
    const Color color = tips.Items()[0]->m_Tips->GetColor();
    return std::tuple(color.r, color.g, color.b);
  };
  EXPECT_EQ(rgb(), std::tuple(1.f, 0.f, 0.f));
  Shot("PvePopTips");
  // At 1.10 seconds the first tip is over and the fifth has not begun, which leaves the first copy
  // free.
  m_Player.Advance(0.15f);
  EXPECT_THAT(shown(), ElementsAre("-2", "-3", "-4"));
  // At 1.22 seconds the fifth tip runs on that first copy, so there are still four. It was fired
  // without a colour and must be white, not the red left by the first tip.
  m_Player.Advance(0.12f);
  EXPECT_EQ(tips.Items().size(), 4u);
  EXPECT_EQ(tips.Items()[0]->m_Tips->GetText(), "-5");
  EXPECT_EQ(rgb(), std::tuple(1.f, 1.f, 1.f));
  m_Player.Advance(0.2f);
  EXPECT_TRUE(tips.Items()[0]->m_Image->Object().ActiveSelf());

  // After the queue has run dry, the next tip starts at once, without the icon of the copy's last tip.
  m_Player.Advance(1.2f);
  EXPECT_THAT(shown(), ElementsAre());
  tips.ShowTips("-6");
  m_Player.Advance(0.05f);
  EXPECT_THAT(shown(), ElementsAre("-6"));
  EXPECT_FALSE(tips.Items()[0]->m_Image->Object().ActiveSelf());
  EXPECT_EQ(tips.Items().size(), 4u);
}

TEST_F(SharedViewsTest, TipsGoOnADarkStripOnlyWhereTheScreenAsksForIt) {
  const auto backingOf = [](const PvePopTips& tips) {
    return tips.Items().at(0)->m_Go->GetComponent<ReferenceCollector>()->Get("Backing")->ActiveSelf();
  };
  // Both views fire a tip, and only the second asks for the strip. The first must stay without it,
  // so the choice belongs to one view and is not shared. Time has to pass before the check,
  // because it reads the first copy, which must exist by then.
  PvePopTips plain(Show("PvePopTips"));
  plain.ShowTips("-1");
  PvePopTips backed(Show("PvePopTips"));
  backed.ShowOnABacking();
  backed.ShowTips("Choose a blessing first.");
  m_Player.Advance(0.05f);
  EXPECT_FALSE(backingOf(plain));
  EXPECT_TRUE(backingOf(backed));
}

TEST_F(SharedViewsTest, AReinforcementLineShowsTheKindItsLevelAndTheCount) {
  const auto object = Show("ReinforeSoldierItem");
  ReinforeSoldierItem line(object);
  // The count is shortened by cutting, not by rounding up: 12500 reads 12K.
  line.RefreshWith(101, 12500);
  m_Player.Advance(0.3f);
  EXPECT_EQ(TextOf(object), "Swordsmen <color=#7B5644>Lv.1</color> 12K");
  EXPECT_THAT(SpriteOf(object->FindDescendant("SoliderImage")), EndsWith("Icon/CrossedSabresSlate.png"));
  // An unknown kind leaves the whole line as it was, so the new count of 3 does not appear beside
  // the old name either.
  line.RefreshWith(999, 3);
  EXPECT_EQ(TextOf(object), "Swordsmen <color=#7B5644>Lv.1</color> 12K");
}

TEST_F(SharedViewsTest, ASoldierRowStepsOneSoldierAtATimeWithinWhatItMaySend) {
  const auto object = Show("SoldierSelectItem");
  Scope shown;
  std::vector<int> heard;
  SoldierSelectItem row(object, {&shown, [&](Msg::ESoldierType, int, int amount) { heard.push_back(amount); }});
  const auto slider = object->FindDescendant("Slider")->GetComponent<ExtendedSlider>();
  const auto tap = [&](const Handle<Button>& button) { button->OnClick.Invoke(); };
  // What the player reads: the count beside the name, and how far the slider is filled.
  const auto read = [&] {
    // The fill is a fraction, turned into whole percent so that it can be compared exactly: 3 of 4
    // is 0.75 and reads 75.
    return std::pair(object->FindDescendant("AmountValue")->GetComponent<Text>()->GetText(),
                     std::lround(*drive::ShownFill(slider->Slider->Object()) * 100));
  };
  // The arguments are the kind, the most that may be sent and the amount chosen at first.
  row.Reset(203, 4, 4);
  m_Player.Advance(0.3f);
  EXPECT_EQ(read(), std::pair(std::string("4"), 100L));
  EXPECT_EQ(TextOf(object->FindDescendant("NameAndLevelTxt")), "Lv. 3 Musketeers");
  tap(slider->Increase);
  EXPECT_EQ(read(), std::pair(std::string("4"), 100L)) << "past the most";
  tap(slider->Decrease);
  EXPECT_EQ(read(), std::pair(std::string("3"), 75L));
  EXPECT_EQ(heard.back(), 3);
  // Five is over the most of 4. The call is dropped as a whole and not cut down to 4, so the row
  // keeps its 3.
  row.SetCurValue(5);
  EXPECT_EQ(row.CurValue(), 3) << "more than it may send is ignored";
  row.SetCurValue(0);
  tap(slider->Decrease);
  EXPECT_EQ(read(), std::pair(std::string("0"), 0L));
  tap(slider->Increase);
  EXPECT_EQ(read(), std::pair(std::string("1"), 25L));
  // A step is one soldier even where the share it leaves is a hair under a whole count (7/23 of 23).
  row.Reset(203, 23, 8);
  tap(slider->Decrease);
  EXPECT_EQ(read().first, "7");

  // A fleet that leads no soldiers: the row is empty and stays so.
  row.Reset(101, 4, 4);
  row.Reset(101, 0, 0);
  EXPECT_EQ(read(), std::pair(std::string("0"), 0L));
  tap(slider->Increase);
  tap(slider->Decrease);
  EXPECT_EQ(read(), std::pair(std::string("0"), 0L));
  EXPECT_EQ(heard.back(), 0);
}

// With one fleet, the second fleet's tab is shut and names the research that opens a second fleet; a tap on an open tab
// picks that fleet.
TEST_F(SharedViewsTest, AFleetTabShutByResearchNamesTheResearchThatOpensIt) {
  // Set before the queue is built and refreshed, because Refresh decides from it which tabs are
  // open.
  Get<Staff>().TeamCount = 1;
  const auto object = Show("MarchSelectQueue");
  Scope shown;
  std::vector<int> picked;
  MarchSelectQueue queue(object);
  queue.Init(MarchSelectQueue::EType::SlgMarch, {&shown, [&](int staff) { picked.push_back(staff); }});
  queue.Refresh();
  std::string toast;
  ErrorCodeManager::OnOpen().Add(&shown, [&](const Markup& text) { toast = text.Source(); });
  // The click goes to the tab itself, so a shut tab gets it too and can answer with its message.
  const auto click = [&](const char* tab) {
    object->FindDescendant(tab)->GetComponent<CommonTab>()->OnPointerClick(PointerEventData());
  };
  click("FleetTab2");
  EXPECT_EQ(toast, "Research Squadrons II at city level 3 first.");
  toast.clear();
  // Fleets are reported from 0, so the first tab picks 0 and the second picks 1.
  click("FleetTab1");
  EXPECT_EQ(toast, "");
  EXPECT_EQ(picked.back(), 0);
  EXPECT_TRUE(object->FindDescendant("FleetTab1")->Find("Name")->ActiveSelf());
  EXPECT_FALSE(object->FindDescendant("FleetTab2")->Find("Name")->ActiveSelf()) << "a shut tab names no fleet";

  // The fleet picked last is picked again, unless it is no longer the player's.
  Get<Staff>().TeamCount = 2;
  queue.Refresh();
  click("FleetTab2");
  EXPECT_EQ(picked.back(), 1);
  // No tab is clicked after this change: Refresh itself reports the pick. Fleet 1 no longer
  // exists, so the choice falls back to fleet 0.
  Get<Staff>().TeamCount = 1;
  queue.Refresh();
  EXPECT_EQ(picked.back(), 0);

  // The fleet's heroes in their battle order.
  object->FindDescendant("StaffInfoButton")->GetComponent<Button>()->OnClick.Invoke();
  m_Player.Advance(0.5f);
  EXPECT_TRUE(IsOpen(UIFormId::BattleFormation));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

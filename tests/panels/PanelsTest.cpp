#include <limits>
#include <set>

#include "base/Format.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/widgets/CommonButton.h"
#include "core/world/model/McArmy.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/model/World.h"
#include "core/world/scene/SceneManager.h"
#include "data/IdUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRAtificialintelligencecountry.h"
#include "data/rows/DRAtificialintelligencename.h"
#include "data/rows/DRConstant.h"
#include "data/rows/DRLootfix.h"
#include "data/rows/DRMaintask.h"
#include "data/rows/DRPartsappointattribute.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRSystemlock.h"
#include "data/support/TestTables.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "messages/College.h"
#include "messages/CruiseLiner.h"
#include "messages/Item.h"
#include "messages/League.h"
#include "messages/Legion.h"
#include "messages/Player.h"
#include "models/city/UserCity.h"
#include "models/heroes/Staff.h"
#include "models/league/League.h"
#include "models/league/LegionModel.h"
#include "models/player/RedDotModel.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"
#include "models/research/CollegeTechAttributeModel.h"
#include "models/world/CruiseLiner.h"
#include "panels/SystemLock.h"
#include "panels/army/MarchFormControllerParameters.h"
#include "panels/currency/ConvertDiamondUtil.h"
#include "panels/currency/CurrencyComponent.h"
#include "panels/effects/GiftManager.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/guide/GuideMgr.h"
#include "panels/helpers/UIHelper.h"
#include "panels/items/CommonItemTipsFormController.h"
#include "panels/items/SLGItemHelper.h"
#include "panels/items/ShopGoods.h"
#include "panels/league/LeagueIcon.h"
#include "panels/league/LeagueMemberTab.h"
#include "panels/league/LegionLatencyFormController.h"
#include "panels/params/SpeedUpParameters.h"
#include "panels/queues/QueueTemplate.h"
#include "panels/reddots/RedDotController.h"
#include "panels/rename/ChangeFleetNameHelper.h"
#include "panels/rename/ConfirmChangeNameFormController.h"
#include "panels/support/ScreenFixture.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/account/Profile.h"
#include "ui/ids/economy/Speedup.h"
#include "ui/ids/panels/Items.h"
#include "ui/ids/panels/League.h"
#include "ui/ids/panels/Rename.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/world/March.h"
#include "world/march/ArmyDetailFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using PanelsTest = ScreenFixture;
using enum Msg::EMoneyType;

TEST(DiamondPriceTest, RoundsUpInSinglePrecision) {
  TestTables tables;
  tables.Set<DRConstant>("#Id\tConstant\n36\t100\n40\t1\n165\t2.9");
  for (const auto& [fish, diamonds] : {std::pair(-5, 0), {0, 0}, {1, 1}, {200, 2}, {250, 3}}) {
    EXPECT_EQ(ConvertDiamondUtil::ConvertWith(MtFish, fish), diamonds) << fish;
  }
  EXPECT_EQ(ConvertDiamondUtil::ConvertWith(MtLeagueCoin, 1), 100);
  EXPECT_EQ(ConvertDiamondUtil::ConvertWithTime(16'777'217), 16'777'216);
  EXPECT_EQ(ConvertDiamondUtil::ConverWithTechCenter(10), 20);
}

// How long a member has been gone, from a moment of the server's at the ends of its field: one unknown or ahead of now
// is just now, and one further back than an int's seconds reach is as far as they go.
TEST(LeagueMemberTest, TheTimeGoneStopsAtTheLimitsOfItsText) {
  constexpr int64_t kNow = 638'453'664'000'000'000;  // 2024-03-06 12:00
  constexpr int64_t kSecond = 10'000'000;
  constexpr int kMost = std::numeric_limits<int>::max();
  const struct {
    int64_t Offline, Now;
    int Seconds;
  } cases[] = {
      {kNow - 90 * kSecond, kNow, 90},
      {0, kNow, 0},
      {kNow + kSecond, kNow, 0},
      {std::numeric_limits<int64_t>::max(), kNow, 0},
      {std::numeric_limits<int64_t>::min(), kNow, kMost},
      {1, std::numeric_limits<int64_t>::max(), kMost},
  };
  for (const auto& c : cases) EXPECT_EQ(LeagueMember::SecondsGone(c.Offline, c.Now), c.Seconds) << c.Offline;
}

TEST(ItemTipTest, StaysOnScreenAndClearOfTheFinger) {
  const auto place = [](float x, float y) {
    return CommonItemTipsFormController::PlaceBox({x, y}, {600, 200}, {1080, 1920});
  };
  EXPECT_EQ(place(400, 900), Vector2(620, 1050));
  EXPECT_EQ(place(10, 1900), Vector2(300, 1750));
  EXPECT_EQ(place(1070, 0), Vector2(780, 150));
  // A finger on the screen's middle line counts as left of it, and its tip opens to its right.
  EXPECT_EQ(place(540, 900), Vector2(760, 1050));
  EXPECT_EQ(place(541, 900), Vector2(321, 1050));
  // A tip that just fits above the finger, its top on the screen's edge, stays above; a point higher and it goes below.
  EXPECT_EQ(place(400, 1620), Vector2(620, 1770));
  EXPECT_EQ(place(400, 1621), Vector2(620, 1471));
}

TEST_F(PanelsTest, AnItemTipShowsItsItemAndLeavesWithoutOne) {
  CommonItemTipsFormController::OpenTipsUI("", "Salted cod", 2);
  m_Player.Advance(0.2f);
  m_Player.ExpectText("CommonItemTips/TipsTitle", "Notice");
  EXPECT_EQ(m_Player.Find("CommonItemTips/StarParent")->ChildCount() - 1, 2);
  CommonItemTipsFormController::CloseTipsUI();
  m_Player.Advance(0.2f);

  // A part's tip lists each attribute its row appoints, with that attribute's own figure.
  CommonItemTipsFormController::OpenTipsUI(CommonItemTipsFormController::ItemTableType::DRPart, 209);
  m_Player.Advance(0.2f);
  m_Player.ExpectText("CommonItemTips/TipsTitle", "*Lv.5");
  m_Player.ExpectText("CommonItemTips/TipsDes", "Damage dealt +3.00%, Plunder +5.00%");
  m_Player.ExpectRows("CommonItemTips/StarParent", 5);
  CommonItemTipsFormController::CloseTipsUI();
  m_Player.Advance(0.2f);

  // An attribute counted in whole numbers shows its figure as it stands.
  SetTable<DRPartsappointattribute>("#Id\tGrade\tStar\tAttributesNum\tattributesGroup\n1\t5\t5\t2\t17,30|1,7\n");
  CommonItemTipsFormController::OpenTipsUI(CommonItemTipsFormController::ItemTableType::DRPart, 209);
  m_Player.Advance(0.2f);
  m_Player.ExpectText("CommonItemTips/TipsDes", "Damage dealt +3.00%, Fleet size +7");
  CommonItemTipsFormController::CloseTipsUI();
  m_Player.Advance(0.2f);

  // A hero's tip is his card's: its name over its description.
  CommonItemTipsFormController::OpenTipsUI(CommonItemTipsFormController::ItemTableType::DRMainhero, 2);
  m_Player.Advance(0.2f);
  m_Player.ExpectText("CommonItemTips/TipsTitle", "Nessa Quill");
  m_Player.ExpectText("CommonItemTips/TipsDes", "A clerk who corrected the charts, then the captain.");
  CommonItemTipsFormController::CloseTipsUI();

  m_Errors.Allow("'CommonItemTipsFormController' needs");
  UIExtension::OpenUIForm(UIFormId::CommonItemTips);
  m_Player.Advance(0.2f);
  EXPECT_FALSE(IsOpen(UIFormId::CommonItemTips));
}

TEST_F(PanelsTest, ABadgeFollowsItsCountAndOneThatIsStillLoadingCanBeUnbound) {
  constexpr auto kId = Msg::ERedDotId::MailMailLetter;
  auto& dots = RedDotController::Instance();
  const auto first = Show("Attr"), second = Show("Attr");
  const int children = first->ChildCount();
  Scope opening;
  dots.BindUI(opening, kId, first);
  dots.BindUI(kId, second);
  opening.End();
  for (const auto& [count, text] : {std::pair(99, "99"), {100, "99+"}, {0, ""}}) {
    dots.SetRedDotNumLocal(kId, count);
    m_Player.Advance(0.2f);
    EXPECT_EQ(TextOf(second), text);
  }
  EXPECT_EQ(first->ChildCount(), children);

  dots.UnBindUI(kId);
  m_Player.Advance(0.2f);
  EXPECT_EQ(second->ChildCount(), children);
}

TEST_F(PanelsTest, ALateGainNeverShowsAnOldTotal) {
  const auto bar = Show("CurrencyBar");
  const auto currencies = MakeRef<CurrencyComponent>(bar);
  const auto iron = [&] { return TextOf(bar->FindDescendant("Treasure")->FindDescendant("Count_Txt")); };
  Server("money MtIron 10000");
  Server("money MtIron 11500");
  EXPECT_EQ(iron(), "10K");
  m_Player.Advance(1);
  EXPECT_EQ(iron(), "11K");

  UserCurrency::EAUserCurrencyChange::Fire(MtIron, EMoneyChangeType::MctIncrease, 1500, 11500, true);
  Server("money MtIron 700");
  m_Player.Advance(4);
  EXPECT_EQ(TextOf(bar->FindDescendant("Treasure")), "700 +1500");
  m_Player.Advance(2);
  EXPECT_EQ(iron(), "700");
}

// A gain the harbour produced glows on its money for four seconds; a gain that came otherwise counts up without it.
TEST_F(PanelsTest, OnlyAProducedGainGlowsOnItsMoney) {
  const auto bar = Show("CurrencyBar");
  const auto currencies = MakeRef<CurrencyComponent>(bar);
  const auto glows = [&] { return bar->FindDescendant("Gold")->FindDescendant("Add_Eff")->ActiveInHierarchy(); };
  UserCurrency::EAUserCurrencyChange::Fire(MtGold, EMoneyChangeType::MctIncrease, 300, 1300, false);
  m_Player.Advance(0.5f);
  EXPECT_FALSE(glows());
  m_Player.Advance(4);
  UserCurrency::EAUserCurrencyChange::Fire(MtGold, EMoneyChangeType::MctIncrease, 300, 1600, true);
  m_Player.Advance(0.5f);
  EXPECT_TRUE(glows());
  m_Player.Advance(4);
  EXPECT_FALSE(glows());
}

TEST_F(PanelsTest, AQueueCellAlternatesItsTextAndGoesIdleByItself) {
  const auto object = Show("QueueCell");
  const auto cell = MakeRef<QueueTemplate>(object);
  cell->Work();
  cell->StartTimer(90, 300);
  cell->AlternateShowTime(true, "Busy");
  EXPECT_EQ(TextOf(object), "00:01:30");
  m_Player.Advance(4);
  EXPECT_EQ(TextOf(object), "Busy");
  m_Player.Advance(4);
  EXPECT_TRUE(TextOf(object).starts_with("00:01:2"));
  m_Player.Advance(90);
  EXPECT_EQ(TextOf(object), "");
  EXPECT_FALSE(object->FindDescendant("Working")->ActiveSelf());
}

TEST_F(PanelsTest, ReplacingAShieldTellsAllTheTimeThatIsLeft) {
  // The shield ends a whole number of hours from the clock as the check reads it.
  Clock::StandStill();
  const auto flag = TableMgr::GetDataRow<DRSlgprop>(3001);
  int uses = 0;
  const Action use(kUnowned, [&] { ++uses; });
  SLGItemHelper::OnClickUseItem(*flag, use);
  EXPECT_EQ(uses, 1);

  auto& city = Get<UserCity>();
  city.InWarShield = true;
  city.ShieldExpirationTime = TimeHelper::ClientTicks() + 26 * kTicksPerHour;
  SLGItemHelper::OnClickUseItem(*flag, use);
  m_Player.ExpectText("Confirm/Description", "*26:00:00*8 hours*");
  m_Player.Tap("Confirm/Confirm");
  EXPECT_EQ(uses, 2);

  // The time left is green while the new shield would outlast it, and red from exactly the new one's eight hours on.
  for (const auto& [hours, colour] : {std::pair(2, "green"), {8, "red"}}) {
    city.ShieldExpirationTime = TimeHelper::ClientTicks() + hours * kTicksPerHour;
    SLGItemHelper::OnClickUseItem(*flag, use);
    m_Player.ExpectText("Confirm/Description", Format("*{0:D2}:00:00*", hours));
    const std::string& shown = m_Player.Find("Confirm/Description")->GetComponent<Text>()->GetText();
    EXPECT_NE(shown.find(Format("<color={0}>{1:D2}:00:00", colour, hours)), std::string::npos) << shown;
    m_Player.Tap("Confirm/Confirm");
  }
  EXPECT_EQ(uses, 4);
}

// A drill's settlement counts the fleet's losses over every kind of soldier: of 300 and 200 sailors, 30 and 12 wounded
// and 7 and 4 dead, so 42 wounded, 11 dead and a loss of 53.
TEST_F(PanelsTest, ADrillsSettlementSumsTheWoundedAndTheDeadOfEveryKind) {
  const std::string drill =
      "push Msg.NsLigeanceArmyExercise result: FrIntruderWin battlePb {{ result: FrIntruderWin"
      " intruder {{ ownerId: {0} soldiers {{ tableId: 101 health: 300 }} soldiers {{ tableId: 201 health: 200 }} }}"
      " intruderDeath {{ tableId: 101 deathNum: 7 injureNum: 30 }}"
      " intruderDeath {{ tableId: 201 deathNum: 4 injureNum: 12 }} }}";
  Server(Format(drill, Get<UserInfo>().UserId));
  m_Player.WaitOpen("ReplayBattle");
  m_Player.Advance(60);
  const std::pair<const char*, const char*> figures[] = {
      {"TotalNum", "500"}, {"InjureNum", "42"}, {"DeadNum", "11"}, {"LostNum", "53"}};
  for (const auto& [key, figure] : figures) {
    m_Player.ExpectText(Format("ReplayBattle/SettlementBattle/Win/{0}", key), figure);
  }
}

TEST_F(PanelsTest, TaskProgressTakesItsTargetFromTheRightParameter) {
  const std::tuple<int, ETaskState, std::string> cases[] = {
      {1, ETaskState::TsOnGoing, " 2/20"},     {5, ETaskState::TsOnGoing, " 2/30"},
      {7, ETaskState::TsCompleted, " 1/1"},    {10, ETaskState::TsOnGoing, " 2/10"},
      {10, ETaskState::TsCompleted, " 10/10"}, {9, ETaskState::TsCompleted, " 2/10"}};
  for (const auto& [type, state, text] : cases) {
    DRMaintask row;
    row.AchieveType = type;
    row.AchievePara = {10, 20, 30};
    TaskModel::Task task(row);
    task.State = state;
    task.Progress = 2;
    EXPECT_EQ(UIHelper::GetProgress(row, task), text) << type;
  }
  // A row that names fewer parameters than its kind reads has no target for the ones it lacks.
  DRMaintask shortRow;
  shortRow.AchieveType = 5;
  shortRow.AchievePara = {10, 20};
  TaskModel::Task task(shortRow);
  task.Progress = 2;
  EXPECT_EQ(UIHelper::GetProgress(shortRow, task), " 2/0");
}

// A task whose way there opens a form takes the player home and opens the form its parameter names; a parameter that
// names no form is logged and opens nothing. The tables have no such task yet, so the row is made here.
TEST_F(PanelsTest, ATaskThatLeadsToAFormOpensTheFormItNames) {
  DRMaintask row;
  row.Id = 7;
  row.GotoType = 1;
  row.GotoPara = "LeagueMain";
  UIHelper::GuideBehavior(row);
  m_Player.WaitOpen("LeagueMain");
  UIExtension::CloseUIForm(UIFormId::LeagueMain);
  m_Player.WaitClosed("LeagueMain");

  m_Errors.Allow("parse drmaintask 7 gotoparam failed");
  row.GotoPara = "NoSuchForm";
  UIHelper::GuideBehavior(row);
  m_Player.Advance(1.0f);
  EXPECT_FALSE(IsOpen(UIFormId::LeagueMain));
}

// A money type that the currency table lacks has no icon, and says so in the log.
TEST_F(PanelsTest, AMoneyTypeWithoutACurrencyRowHasNoIcon) {
  m_Errors.Allow("资源类型不存在");
  EXPECT_EQ(UIHelper::GetCurrencyIconByType(static_cast<Msg::EMoneyType>(999)), "");
}

TEST_F(PanelsTest, AShopRowTakesItsCellAlongWhenItIsRecycled) {
  const auto list = Show("Attr");
  Scope shown;
  const auto row =
      UIEntityBase::Pop<ShopGoods>(shown, ShopGoods::Param{.m_ShopType = EShopType::StDiamondShop, .m_GoodsId = 2},
                                   {&shown, [&](ShopGoods& goods) { goods.SetParent(list); }});
  m_Player.Advance(0.5f);
  EXPECT_EQ(TextOf(list), "10K 10,000 Fish Gives 10,000 fish. 50");
  shown.End();
  EXPECT_EQ(row->PropTrs()->Object().ChildCount(), 0);

  // The alliance's shop prices its first good, item 1002, at 100 of the alliance's coins (currency 7).
  Scope league;
  UIEntityBase::Pop<ShopGoods>(league, ShopGoods::Param{.m_ShopType = EShopType::StLeagueShop, .m_GoodsId = 1},
                               {&league, [&](ShopGoods& goods) { goods.SetParent(list); }});
  m_Player.Advance(0.5f);
  EXPECT_EQ(TextOf(list), "10K 10,000 Fish Gives 10,000 fish. 100");
}

TEST_F(PanelsTest, OnlyAnAllianceMemberWithTheResearchAndNoRallyOfHisOwnPicksARallysWait) {
  std::string toast;
  Scope listening;
  ErrorCodeManager::OnOpen().Add(&listening, [&](const Markup& text) { toast = text.Source(); });
  std::vector<int> waits;
  const auto select = [&] {
    toast.clear();
    LegionLatencyFormController::SelectLegionLatency(
        {.Name = "Kraken", .Level = 7, .Callback = [&](int seconds) { waits.push_back(seconds); }});
    m_Player.Advance(0.5f);
  };

  // The veteran heads an alliance in the sample world; out of it first.
  Get<League>().On(Msg::NsLeagueBaseInfo({.Id = 0}));
  select();
  m_Player.ExpectText("Confirm/Description", "Only an alliance can rally*");
  // Taking the offer leads to the alliances he may join.
  m_Player.Tap("Confirm/Confirm");
  m_Player.WaitOpen("LeagueUnjoinMain");
  UIExtension::CloseUIForm(UIFormId::LeagueUnjoinMain);
  m_Player.WaitClosed("LeagueUnjoinMain");

  Get<League>().On(Msg::NsLeagueBaseInfo({.Id = 100}));
  Get<CollegeTechAttributeModel>().On(Msg::NsCollegeTechAttributes());
  select();
  EXPECT_EQ(toast, "Research rallies at the college first.");

  constexpr int kRallyResearchRow = 99;
  Msg::NsCollegeTechAttributes research;
  auto& attribute = research.AddAttributes();
  attribute.TechnologyAttributeId = 29;
  attribute.TechnologyAttributeValue = kRallyResearchRow;
  Get<CollegeTechAttributeModel>().On(research);
  Msg::NsSyncLegion legions;
  auto& own = legions.AddLegions();
  own.Id = 1;
  own.Commander = Get<UserInfo>().UserId;
  Get<LegionModel>().On(legions);
  select();
  EXPECT_EQ(toast, "You are already leading a rally.");
  EXPECT_FALSE(IsOpen(UIFormId::LegionLatency));

  Get<LegionModel>().On(Msg::NsLegionDisbanded({.LegionId = 1}));
  select();
  m_Player.ExpectText("LegionLatency/Level", "Level 7");
  m_Player.Tap("LegionLatency/Option2");
  m_Player.WaitClosed("LegionLatency");
  EXPECT_EQ(waits, std::vector{1800});
}

TEST_F(PanelsTest, AFeatureOpensAtTheLevelItsRowNamesAndTellsWhatOpensItBefore) {
  SetTable<DRSystemlock>("#Id\tType\tNum\tLockType\tPlayControl\n1\t1\t4\t1\t0\n2\t2\t12\t1\t0\n");
  std::string toast;
  Scope listening;
  ErrorCodeManager::OnOpen().Add(&listening, [&](const Markup& text) { toast = text.Source(); });
  const std::tuple<ESystemLockType, int, bool, const char*> cases[] = {
      {ESystemLockType::Hero, 3, false, "Opens at city level 4."},
      {ESystemLockType::Hero, 4, true, ""},
      {ESystemLockType::Hero, 5, true, ""},
      {ESystemLockType::Union, 11, false, "Opens at admiral level 12."},
      {ESystemLockType::Union, 12, true, ""},
      {ESystemLockType::Union, 13, true, ""}};
  for (const auto& [feature, reached, open, told] : cases) {
    Get<CollegeTech>().CurResearchGroup = reached;
    Get<UserInfo>().UserLevel = reached;
    toast.clear();
    EXPECT_EQ(SystemLock::IsMatch(feature, true), open) << EnumName(feature) << " at " << reached;
    EXPECT_EQ(toast, told) << EnumName(feature) << " at " << reached;
  }
  Get<UserInfo>().UserLevel = 11;
  toast.clear();
  EXPECT_FALSE(SystemLock::IsMatch(ESystemLockType::Union, false));
  EXPECT_EQ(toast, "") << "asked quietly";
}

TEST_F(PanelsTest, ARandomFleetNameIsAWholeNameOfThePlayersLanguage) {
  SetTable<DRAtificialintelligencecountry>("#Id\tLanguageId\n1\t14\n2\t8\n");
  SetTable<DRAtificialintelligencename>(
      "#Id\tCountryId\tLastName\tName\n1\t1\tStorm\trider\n2\t1\tBlack\ttide\n3\t2\tSalt\twind\n");
  ChangeFleetNameHelper::Init();
  std::set<std::string> drawn;
  for (int draw = 0; draw < 60; ++draw) drawn.insert(ChangeFleetNameHelper::RandomName());
  EXPECT_EQ(drawn, (std::set<std::string>{"Blacktide", "Stormrider"}));
}

// The rename dialog shows the controls its opener asks for: the random name, the guide's pointer and either the
// large confirmation alone (a name that must be chosen) or the usual three buttons; it closes on confirming only when
// asked to, and one that must be answered stays up when tapped beside. The two dialogs differ in every one of these.
// Either gives its opener the name typed without the blanks around it.
TEST_F(PanelsTest, TheRenameDialogShowsWhatItsOpenerAsksFor) {
  struct Case {
    bool CanRandomName, IsGuide, IsMustChange, CloseUiWhenComfirm;
  };
  for (const auto& [random, guide, must, closes] : {Case{true, true, false, false}, Case{false, false, true, true}}) {
    SCOPED_TRACE(must ? "must change" : "may change");
    std::vector<std::string> confirmed;
    Scope listening;
    auto param = ConfirmChangeNameFormController::Sample();
    param.m_NeedCost = false;
    param.m_Confirm = {&listening, [&](const std::string& name) { confirmed.push_back(name); }};
    param.CanRandomName = random;
    param.IsGuide = guide;
    param.IsMustChange = must;
    param.CloseUiWhenComfirm = closes;
    Open(UIFormId::ConfirmChangeName, param);
    const auto expectShown = [&](const char* element, bool shown) {
      const std::string path = std::string("ConfirmChangeName/") + element;
      shown ? m_Player.ExpectVisible(path) : m_Player.ExpectHidden(path);
    };
    expectShown("RandomBtn", random);
    expectShown("GuideEffect", guide);
    expectShown("LargeComfirmBtn", must);
    for (const char* button : {"CloseBtn", "CancelBtn", "ConfirmBtn"}) expectShown(button, !must);

    m_Player.TapAt({20, 20});
    m_Player.Advance(0.5f);
    EXPECT_EQ(IsOpen(UIFormId::ConfirmChangeName), must);
    if (!must) Open(UIFormId::ConfirmChangeName, param);
    m_Player.Type("ConfirmChangeName/Writer", "  Saltwind ");
    m_Player.Tap(must ? "ConfirmChangeName/LargeComfirmBtn" : "ConfirmChangeName/ConfirmBtn");
    m_Player.Advance(0.5f);
    EXPECT_EQ(confirmed, std::vector<std::string>{"Saltwind"});
    EXPECT_EQ(IsOpen(UIFormId::ConfirmChangeName), !closes);
    UIExtension::CloseUIForm(UIFormId::ConfirmChangeName);
    m_Player.Advance(0.5f);
  }
}

// The reward flights asked for while it lives: each one's picture, count and the x it starts from.
using Flight = std::tuple<std::string, int, float>;
struct Flights {
  std::vector<Flight> Seen;
  Scope Listening;
  Flights() {
    Listening.Subscribe<ItemGetEffectHelper::EAAddItemGetEffect>(&Listening, [this](const auto& event) {
      for (const ItemEffectVO& flight : event.Parameters.ItemEffectList) {
        const auto& path = flight.m_EffectImagePath;
        Seen.emplace_back(path.substr(path.rfind('/') + 1), flight.m_Num, flight.m_SrcScreenPos.x);
      }
    });
  }
};

// A task claimed on the main screen's line flies each of its rewards from the line's button: every loot entry that
// names an item, with its count, the currencies above nothing, and the admiral's experience when there is some.
TEST_F(PanelsTest, AClaimedTaskFliesEachRewardItNamesWithItsCount) {
  SetTable<DRLootfix>(
      "#Id\tlootfix\n9\t10000,Slgprop,2041,3,3|10000,Slgprop,1061,0,0|10000,Slgprop,0,5,5|10000,Money,5,7,7\n");
  Flights flown;
  DRMaintask task;
  task.RewardID = 9;
  task.resources = {{.ResourcesType = 4, .Value = 1}, {.ResourcesType = 5, .Value = 0}};
  GuideMgr::ShowRewardEffect(task, {120, 40});
  task.RewardID = 0;
  task.resources.clear();
  task.LeadExp = 1;
  GuideMgr::ShowRewardEffect(task, {120, 40});
  m_Player.Advance(0.1f);
  // Item 2041 is an hourglass, 1061 a book, currency 4 fish and 5 wood.
  EXPECT_EQ(flown.Seen, (std::vector<Flight>{{"HourglassGold.png", 3, 120},
                                             {"OpenBookSky.png", 0, 120},
                                             {"WoodPileSand.png", 7, 120},
                                             {"DoubleFishFoam.png", 1, 120},
                                             {"EXP_24.png", 1, 120}}));
}

// The gifts that arrive while the player is away fly in from the screen's corner once he is back: each item with its
// count, and a gift of gold (kind 1) as gold; then they are gone, and the server is told once that they were shown.
TEST_F(PanelsTest, NewGiftsFlyTheirItemsAndTheirGoldWithTheirCounts) {
  Flights flown;
  GiftManager gifts;
  CountSent("NcRevertPropGift");
  Get<GiftModel>().On(Msg::NsPropGift({.Gifts = {Msg::PbPropGift({.Id = 2041, .Num = 3, .Type = 2041}),
                                                 Msg::PbPropGift({.Id = 7, .Num = 500, .Type = 1})}}));
  m_Player.Advance(0.1f);
  // Item 2041 is an hourglass; gold is drawn as two coins.
  EXPECT_EQ(flown.Seen, (std::vector<Flight>{{"HourglassGold.png", 3, 0}, {"TwoCoinsGold.png", 500, 0}}));
  EXPECT_FALSE(gifts.CheckHaveNewGifts());
  EXPECT_EQ(CountSent("NcRevertPropGift"), 1);
  gifts.RemoveEvent();
}

// Liner 1 calls at ports 1, 3, 6 and 2, whose cells are (446, 296), (330, 380), (450, 590) and (560, 440). It sails
// each leg at its speed, the next from where the last ended, and the chart carries it on the leg under way.
TEST_F(PanelsTest, ALinerSailsFromPortToPortOnTheLegUnderWay) {
  // Played to the tick at each leg's end, on a clock that stands still.
  Clock::StandStill();
  const int64_t start = ClientCoreTimeHelper::ClientTicks() - kTicksPerSecond;
  CruiseLiner& liners = Get<CruiseLiner>();
  liners.CruiseLinerDic.clear();
  const auto sync = [&](int id, int64_t tick) {
    liners.On(Msg::NsSyncCruiseLiner({.Liners = {Msg::PbCruiseLiner({.TableId = id, .StartTick = tick, .Speed = 2})}}));
  };
  sync(1, start);
  const auto& legs = liners.CruiseLinerDic.at(1).Route;
  ASSERT_EQ(legs.size(), 3u);
  using Cells = std::vector<std::pair<Vector2Int, Vector2Int>>;
  EXPECT_EQ(
      (Cells{
          {legs[0].StartPos, legs[0].EndPos}, {legs[1].StartPos, legs[1].EndPos}, {legs[2].StartPos, legs[2].EndPos}}),
      (Cells{{{446, 296}, {330, 380}}, {{330, 380}, {450, 590}}, {{450, 590}, {560, 440}}}));
  EXPECT_EQ(legs[0].BeginTick, start);
  for (size_t leg = 0; leg < legs.size(); ++leg) {
    EXPECT_FLOAT_EQ(legs[leg].NeedSecond, legs[leg].Distance / 2) << leg;
    EXPECT_EQ(legs[leg].EndTick - legs[leg].BeginTick, ToLong(legs[leg].NeedSecond * kTicksPerSecond)) << leg;
    if (leg > 0) {
      EXPECT_EQ(legs[leg].BeginTick, legs[leg - 1].EndTick) << leg;
    }
  }

  const int64_t armyId = IdUtil::GenID(0, EIdType::ItCruiseLiner, 1);
  const auto sailing = [&] {
    const auto army = CLientCoreModelManager::Get<Model::World>()->GetArmy(armyId, false);
    return army ? std::pair(army->GetComponent<McArmy>()->SrcPos, army->GetComponent<McArmy>()->DstPos)
                : std::pair(Vector2Int(-1, -1), Vector2Int(-1, -1));
  };
  EXPECT_EQ(sailing(), std::pair(Vector2Int(446, 296), Vector2Int(330, 380)));
  // To the last tick of the first leg, and one tick past it.
  Clock::Advance(TimeSpan(legs[0].EndTick - ClientCoreTimeHelper::ClientTicks()));
  liners.OnSetSail(1);
  EXPECT_EQ(liners.CruiseLinerDic.at(1).Step, 0);
  Clock::Advance(TimeSpan(1));
  liners.OnSetSail(1);
  EXPECT_EQ(liners.CruiseLinerDic.at(1).Step, 1);
  EXPECT_EQ(sailing(), std::pair(Vector2Int(330, 380), Vector2Int(450, 590)));
  // Past its last port the liner leaves the sea, as does one whose voyage has not begun.
  Clock::Advance(TimeSpan(legs[2].EndTick + 1 - ClientCoreTimeHelper::ClientTicks()));
  liners.OnSetSail(1);
  EXPECT_FALSE(liners.CruiseLinerDic.contains(1));
  sync(2, ClientCoreTimeHelper::ClientTicks() + 1);
  EXPECT_FALSE(liners.CruiseLinerDic.contains(2));
  sync(2, ClientCoreTimeHelper::ClientTicks());
  EXPECT_TRUE(liners.CruiseLinerDic.contains(2));
}

// A flag drawn at random takes each shape of the flag table, from the first to the last, and none that it lacks.
TEST_F(PanelsTest, AFlagDrawnAtRandomTakesEveryShapeOfTheTable) {
  const Ref<LeagueIcon> flag = UIEntityBase::Pop<LeagueIcon>();
  m_Player.Advance(0.5f);
  ASSERT_TRUE(flag->IsInited());
  std::set<int> shapes, table;
  for (int draw = 0; draw < 200; ++draw) {
    flag->Random();
    shapes.insert(flag->GenPb().BackGround);
  }
  for (int shape = 1; shape <= flag->TypeCount(); ++shape) table.insert(shape);
  EXPECT_EQ(shapes, table);
  flag->Recycle();
}

// A member's portrait opens his profile, and so does its frame, as before the portrait has come; with a profile up,
// another's turns it to him.
TEST_F(PanelsTest, AMembersPortraitFrameOpensHisProfile) {
  Open(UIFormId::LeagueMain);
  m_Player.Tap("LeagueMain/Member");
  m_Player.ExpectText("LeagueMain/ScrollItemRoot/#2/Name", "Marlow");
  m_Player.Tap("LeagueMain/ScrollItemRoot/#2/MemberIcon/Icon");
  m_Player.WaitOpen("UserInfo");
  m_Player.ExpectText("UserInfo/UserName", "Marlow");
  UIExtension::CloseUIForm(UIFormId::UserInfo);
  m_Player.WaitClosed("UserInfo");
  m_Player.Find("LeagueMain/ScrollItemRoot/#2/MemberIcon")->GetComponent<CommonButton>()->OnClick.Invoke();
  m_Player.WaitOpen("UserInfo");
  m_Player.ExpectText("UserInfo/UserName", "Marlow");
  m_Player.Find("LeagueMain/=Wren/../../MemberIcon")->GetComponent<CommonButton>()->OnClick.Invoke();
  m_Player.ExpectText("UserInfo/UserName", "Wren");
}

// A recall called against an absent president, once the server counts it, marks the manage button on the president's
// own row and on no other member's row: neither the vice-president's nor the sailor's.
TEST_F(PanelsTest, ARecallOfThePresidentMarksOnlyThePresidentsRow) {
  RedDotModel::SendMessage(Msg::ERedDotId::LeagueMemberManageRecallPresident, 1);
  m_Player.Advance(0.5f);
  Open(UIFormId::LeagueMain);
  m_Player.Tap("LeagueMain/Member");
  const auto row = [](const std::string& name) { return "LeagueMain/=" + name + "/../../../"; };
  m_Player.ExpectVisible(row("Marlow") + "ManageRedPoint/RedIcon");
  for (const char* member : {"Wren", "Bellamy"}) m_Player.ExpectHidden(row(member) + "ManageRedPoint");
}

// A building's upgrade called off in the speed-up dialog is called off on the server: its queue is idle again, as the
// harbour's count of idle queues reads once the server has answered.
TEST_F(PanelsTest, AnUpgradeCalledOffInTheSpeedUpDialogLeavesItsQueueIdle) {
  Server("money MtFish 1000000");
  Server("money MtWood 1000000");
  m_Player.ExpectText("SLGMain/BuildingQueueNum_Txt", "1");
  UserCity::NcBuildingUpgrade(0, Msg::EBuildingType::BtClinic, -1);
  m_Player.ExpectText("SLGMain/BuildingQueueNum_Txt", "0");
  using Building = SpeedUpParameters::UpgradeBuilding;
  UIExtension::OpenUIForm(UIFormId::SpeedUpCommon,
                          SpeedUpParameters{.SpeedType = Msg::ESpeedUpTypeEnum::SuBuilding,
                                            .RemainingTime = 600,
                                            .TotalTime = 600,
                                            .Building = Building{Msg::EBuildingType::BtClinic, -1}});
  m_Player.Tap("SpeedUpCommon/Cancel_Btn");
  m_Player.Tap("Confirm/Confirm");
  m_Player.ExpectText("SLGMain/BuildingQueueNum_Txt", "1");
  EXPECT_EQ(CountSent("NcBuildingUpgradeCancel"), 1);
}

// A badge that counts shows its count up to 99 and "99+" past it, and nothing at all at none.
TEST_F(PanelsTest, ACountingBadgeShowsUpTo99AndHidesAtNone) {
  const auto mount = Show("Attr");
  Scope bound;
  RedDotController::Instance().BindUI(bound, Msg::ERedDotId::MailMailLetter, mount);
  m_Player.Advance(0.3f);
  for (const auto& [count, shown] : {std::pair(0, ""), {1, "1"}, {99, "99"}, {100, "99+"}, {250, "99+"}}) {
    RedDotController::Instance().SetRedDotNumLocal(Msg::ERedDotId::MailMailLetter, count);
    m_Player.Advance(0.1f);
    EXPECT_EQ(mount->FindDescendant("RedDotPanel")->ActiveInHierarchy(), count > 0) << count;
    EXPECT_EQ(TextOf(mount), shown) << count;
  }
}

// Each rank's header counts its members against the places that the alliance's level gives the rank: at level 1 the
// sailors have 30 and the president 1, at level 2 35 and still 1. A level gained while the list is up is kept for the
// list's next drawing, here when the player looks at another tab and comes back.
TEST_F(PanelsTest, ARanksPlacesAreThoseOfTheLevelGainedWhileTheListWasUp) {
  Open(UIFormId::LeagueMain);
  m_Player.Tap("LeagueMain/Member");
  m_Player.ExpectText("LeagueMain/ScrollItemRoot/#7/MemberCountText", "1/30");
  Server("league-exp 5000");
  m_Player.WaitOpen("LeagueLevelUp");
  m_Player.WaitClosed("LeagueLevelUp");
  m_Player.Tap("LeagueMain/Info");
  m_Player.Tap("LeagueMain/Member");
  m_Player.ExpectText("LeagueMain/ScrollItemRoot/#7/MemberCountText", "1/35");
  m_Player.ExpectText("LeagueMain/ScrollItemRoot/#1/MemberCountText", "1/1");
}

// Of four fleets' tabs, those past the fleets that the research has opened are locked and show no number, and a tap
// on one names the research that opens it: the third fleet's is Squadrons III, at city level 8.
TEST_F(PanelsTest, AFleetTabPastThoseOpenIsLockedAndNamesTheResearchThatOpensIt) {
  Get<Staff>().TeamCount = 2;
  UIExtension::OpenUIForm(
      UIFormId::March,
      MarchFormControllerParameters{.Command = Msg::EMarchCommand::Siege, .Reachable = true, .TotalLength = 10});
  m_Player.WaitOpen("March");
  m_Player.ExpectVisible("March/FleetTab2/Name");
  m_Player.ExpectHidden("March/FleetTab2/Lock");
  m_Player.ExpectVisible("March/FleetTab3/Lock");
  m_Player.ExpectHidden("March/FleetTab3/Name");
  m_Player.Tap("March/FleetTab3");
  m_Player.ExpectText("Toast/Text", "Research Squadrons III at city level 8 first.");
}

// A soldier row's buttons take one soldier off the fleet and put him back.
TEST_F(PanelsTest, ASoldierRowsButtonsMoveItsCountByOne) {
  UIExtension::OpenUIForm(
      UIFormId::March,
      MarchFormControllerParameters{.Command = Msg::EMarchCommand::Siege, .Reachable = true, .TotalLength = 10});
  m_Player.WaitOpen("March");
  const std::string row = "March/ArmyContent/#1/";
  m_Player.Advance(0.5f);
  const int before = std::stoi(TextOf(m_Player.Find(row + "AmountValue")));
  m_Player.Tap(row + "Slider/Decrease");
  m_Player.ExpectText(row + "AmountValue", std::to_string(before - 1));
  m_Player.Tap(row + "Slider/Increase");
  m_Player.ExpectText(row + "AmountValue", std::to_string(before));
}

// A scout report lists every kind of soldier, with nobody in the kinds it did not see: such a kind has nothing to
// unfold, and only a kind with somebody in it shows the arrow.
TEST_F(PanelsTest, ASoldierKindWithNobodyInItHasNoArrowToUnfold) {
  UIExtension::OpenUIForm(UIFormId::ArmyDetail, ArmyDetailFormController::Parameters{{}, {{101, 0}, {201, 30}}});
  m_Player.ExpectText("ArmyDetail/ArmyContent/#2/SoldiersAmount", "×0");
  m_Player.ExpectHidden("ArmyDetail/ArmyContent/#2/SoldiersArrow");
  m_Player.ExpectText("ArmyDetail/ArmyContent/#3/SoldiersAmount", "×30");
  m_Player.ExpectVisible("ArmyDetail/ArmyContent/#3/SoldiersArrow");
  m_Player.Tap("ArmyDetail/Close");
  m_Player.WaitClosed("ArmyDetail");
}

// A kind's header folds its levels away and a second tap brings them back; the other kind's levels stay as they were.
TEST_F(PanelsTest, ASoldierKindsHeaderFoldsItsLevelsAndUnfoldsThem) {
  UIExtension::OpenUIForm(UIFormId::ArmyDetail,
                          ArmyDetailFormController::Parameters{{}, {{101, 7}, {102, 5}, {201, 30}}});
  const std::string swordsmen = "ArmyDetail/ArmyContent/#2/";
  m_Player.ExpectText(swordsmen + "SoldiersName", "Swordsmen");
  m_Player.ExpectText("ArmyDetail/ArmyContent/#3/SoldiersName", "Musketeers");
  m_Player.ExpectRows(swordsmen + "SoldiersDropDown", 2);
  m_Player.Tap(swordsmen + "SoldiersHandler");
  m_Player.ExpectHidden(swordsmen + "SoldiersDropDown");
  m_Player.ExpectRows("ArmyDetail/ArmyContent/#3/SoldiersDropDown", 1);
  m_Player.Tap(swordsmen + "SoldiersHandler");
  m_Player.ExpectRows(swordsmen + "SoldiersDropDown", 2);
  m_Player.ExpectText(swordsmen + "SoldiersDropDown/#2/Level", "Level 2");
  m_Player.ExpectText(swordsmen + "SoldiersDropDown/#2/Amount", "5");
  m_Player.Tap("ArmyDetail/Close");
  m_Player.WaitClosed("ArmyDetail");
}

// At sea the screen shows a cell for each fleet out, up to four at once: the last of them too.
TEST_F(PanelsTest, AFourthFleetOutHasItsOwnQueueCell) {
  SceneManager::LeaveCity();
  m_Player.Advance(4);
  UserArmyQueue& queues = *CLientCoreModelManager::Get<UserArmyQueue>();
  for (const int index : {0, 3}) {
    queues.GetArmy(index)->State = UserArmyQueue::ArmyState::Defend;
    UserArmyQueue::EAQueueStateChange::Fire(index);
  }
  m_Player.ExpectText("SLGMain/ArmyQueue1/Timer", "On guard");
  m_Player.ExpectText("SLGMain/ArmyQueue4/Timer", "On guard");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

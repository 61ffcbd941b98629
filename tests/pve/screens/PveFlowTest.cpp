// The way into a run in the whole client, for what a journey cannot see: the requests behind the taps.
#include <gmock/gmock.h>

#include <set>

#include "base/Format.h"
#include "base/Strings.h"
#include "core/widgets/ColorDefine.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DREntityattributes.h"
#include "data/rows/DRProfessionattribute.h"
#include "data/rows/DRScroll.h"
#include "drive/Elements.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "dungeon/PveDefine.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "dungeon/save/SaveFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "messages/Hero.h"
#include "messages/Pve.h"
#include "models/ModelManager.h"
#include "models/heroes/UserHeros.h"
#include "models/pve/PveModel.h"
#include "models/pve/PveScreenParams.h"
#include "models/support/PveModelTestAccess.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "pve/screens/battle/PveClient.h"
#include "pve/screens/flow/InstanceDetailFormController.h"
#include "pve/screens/flow/InstanceHeroSelectFormController.h"
#include "pve/screens/flow/InstanceSelectFormController.h"
#include "pve/screens/flow/PveItemBagFormController.h"
#include "pve/screens/flow/PveScrollBagFormController.h"
#include "pve/screens/flow/PveSkillDetailFormController.h"
#include "pve/screens/support/SentRequests.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Battle.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {

class PveFlowTest : public testing::Test {
 protected:
  void SetUp() override {
    m_Player.WaitOpen("SLGMain", 30);
    m_Player.WaitClosed("Loading", 30);
    m_Requests.Listen();
  }
  void TearDown() override { m_Errors.Check(); }

  void OpenHeroSelect() {
    UIExtension::OpenUIForm(UIFormId::InstanceHeroSelect, InstanceHeroSelectParam{.instanceId = 1033000});
    m_Player.WaitOpen("InstanceHeroSelect");
  }
  // The first candidate leads the crew of the first voyage, and the battle opens.
  void SetSailOnTheFirstVoyage() {
    UIExtension::OpenUIForm(UIFormId::InstanceHeroSelect,
                            InstanceHeroSelectParam{.instanceId = PveModel::kNoviceDungeonId});
    m_Player.WaitOpen("InstanceHeroSelect");
    m_Player.Tap("InstanceHeroSelect/CandidateArea/#1");
    m_Player.Advance(0.5f);
    HeroSelect().OnGuideTouch("touch_InstanceHeroSelect_start");
    m_Player.WaitOpen("PveBattle", 30);
  }
  static InstanceHeroSelectFormController& HeroSelect() {
    return dynamic_cast<InstanceHeroSelectFormController&>(
        UIExtension::GetUIFormByTableId(UIFormId::InstanceHeroSelect)->Controller());
  }
  static PveBattleFormController& Battle() {
    return dynamic_cast<PveBattleFormController&>(UIExtension::GetUIFormByTableId(UIFormId::PveBattle)->Controller());
  }
  static PveScrollBagFormController& ScrollBag() {
    return dynamic_cast<PveScrollBagFormController&>(
        UIExtension::GetUIFormByTableId(UIFormId::PveScrollBag)->Controller());
  }
  void OpenBattle() {
    auto start = PveBattleFormController::Sample();
    start.pveStartParam.Instance = 1033000;
    UIExtension::OpenUIForm(UIFormId::PveBattle, start);
    m_Player.WaitOpen("PveBattle");
    m_Player.Advance(4);
  }
  static int EntriesToday() {
    return dynamic_cast<PveBattleFormController&>(UIExtension::GetUIFormByTableId(UIFormId::PveBattle)->Controller())
        .pveData()
        .EnterPveCountPreDay;
  }
  // From the battle straight back to the harbour, as a settled run would leave.
  void LeaveBattle() {
    UIExtension::CloseUIForm(UIFormId::PveBattle);
    m_Player.WaitClosed("PveBattle");
  }

  drive::ErrorWatch m_Errors;
  drive::GameClient m_Client;
  drive::Player m_Player{m_Client};
  SentRequests m_Requests;
};

// A second confirm before the answer would spend a second of the day's entries.
TEST_F(PveFlowTest, ConfirmStartsOneRunHoweverOftenItIsPressed) {
  OpenHeroSelect();
  m_Player.Tap("InstanceHeroSelect/CandidateArea/#1");
  m_Player.Advance(0.5f);
  const int captain = HeroSelect().ElectedHeroes()[0];
  HeroSelect().OnGuideTouch("touch_InstanceHeroSelect_start");
  EXPECT_TRUE(HeroSelect().IsStarting());
  HeroSelect().OnGuideTouch("touch_InstanceHeroSelect_start");
  m_Player.WaitOpen("PveBattle", 30);
  m_Player.Advance(3);
  EXPECT_EQ(EntriesToday(), 1);
  const auto starts = m_Requests.Of<Msg::NcPveStart>();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].InstanceId, 1033000);
  EXPECT_EQ(starts[0].HeroIds, (std::vector<int32_t>{captain, 0, 0}));
  EXPECT_FALSE(starts[0].IsNovicePve);
  LeaveBattle();

  // The crew chosen last time is aboard again, and the next start is the day's second.
  OpenHeroSelect();
  EXPECT_GT(HeroSelect().ElectedHeroes()[0], 0);
  HeroSelect().OnGuideTouch("touch_InstanceHeroSelect_start");
  m_Player.WaitOpen("PveBattle", 30);
  m_Player.Advance(3);
  EXPECT_EQ(EntriesToday(), 2);
}

// A crew of three sets sail with what the server answered: HP, attack and intelligence as it set them, its seed,
// and each hero's gift by his own star. The first three candidates are heroes 16, 17 and 18, at stars 1601, 1701
// and 1801, whose gifts are traits 201601, 201701 and 201801.
TEST_F(PveFlowTest, ACrewOfThreeSailsWithTheServersNumbersAndEachHerosGift) {
  m_Client.ServerCommand("dungeon-crew 5000 400 300");
  m_Client.ServerCommand("dungeon-seed 7");
  OpenHeroSelect();
  for (const char* candidate : {"#1", "#2", "#3"}) {
    m_Player.Tap(Format("InstanceHeroSelect/CandidateArea/{0}", candidate));
    m_Player.Advance(0.5f);
  }
  HeroSelect().OnGuideTouch("touch_InstanceHeroSelect_start");
  m_Player.WaitOpen("PveBattle", 30);
  m_Player.Advance(3);
  m_Player.ExpectText("PveBattle/Hero/HeroHpText", "5000");
  m_Player.ExpectText("PveBattle/Hero/HeroAttackText", "400");
  m_Player.ExpectText("PveBattle/Hero/HeroIntelligenceText", "300");
  EXPECT_EQ(Battle().Run()->pveSeed, 7);
  EXPECT_EQ(EntriesToday(), 1);
  // The mates the hero's detail pages through, in their places.
  EXPECT_EQ(Battle().pveData().heroIdsList, (std::vector{1010016, 1010017, 1010018}));
  std::vector<int> gifts;
  for (const auto& trait : Battle().pveData().GetHero()->GetTraits()) gifts.push_back(trait->tableId);
  EXPECT_EQ(gifts, (std::vector{201601, 201701, 201801}));
}

// A captain of two heroes sees both, and one leads while the other follows.
TEST_F(PveFlowTest, TwoHeroesMakeTwoCandidatesForTheTwoFirstPlaces) {
  std::vector<Msg::PbHero> two;
  for (const auto& [id, hero] : ModelManager::Get<UserHeros>().HerosDict()) {
    if (two.size() < 2)
      two.push_back(Msg::PbHero({.TableId = id, .Level = hero->Level, .StarTempId = hero->StarTempId}));
  }
  ASSERT_EQ(two.size(), 2u);
  ModelManager::Get<UserHeros>().InitData(two);
  OpenHeroSelect();
  m_Player.ExpectRows("InstanceHeroSelect/CandidateArea", 2);
  m_Player.Tap("InstanceHeroSelect/CandidateArea/#1");
  m_Player.Advance(0.5f);
  m_Player.Tap("InstanceHeroSelect/CandidateArea/#2");
  m_Player.Advance(0.5f);
  EXPECT_GT(HeroSelect().ElectedHeroes()[0], 0);
  EXPECT_GT(HeroSelect().ElectedHeroes()[1], 0);
}

// With a single hero the tutorial's pointer at the second card finds none, and touching it changes nothing.
TEST_F(PveFlowTest, OneHeroMakesOneCandidateAndNoSecondCardForTheTutorial) {
  const auto& [id, hero] = *ModelManager::Get<UserHeros>().HerosDict().begin();
  std::vector<Msg::PbHero> one{Msg::PbHero({.TableId = id, .Level = hero->Level, .StarTempId = hero->StarTempId})};
  ModelManager::Get<UserHeros>().InitData(one);
  OpenHeroSelect();
  m_Player.ExpectRows("InstanceHeroSelect/CandidateArea", 1);
  const auto before = HeroSelect().ElectedHeroes();
  HeroSelect().OnGuideTouch("touch_InstanceHeroSelect_02");
  m_Player.Advance(0.5f);
  EXPECT_EQ(HeroSelect().ElectedHeroes(), before);
}

// Without a captain, even one sent ashore just as the start is pressed, the start only asks for one.
TEST_F(PveFlowTest, AStartWithoutACaptainAsksForOne) {
  OpenHeroSelect();
  HeroSelect().OnGuideTouch("touch_InstanceHeroSelect_start");
  m_Player.ExpectText("Toast/Text", "Every voyage needs a captain.");
  // The toast stays two seconds: it is gone before the second start, so that what shows then is the second answer.
  m_Player.WaitClosed("Toast");
  m_Player.Tap("InstanceHeroSelect/CandidateArea/#1");
  m_Player.Advance(0.5f);
  m_Player.Tap("InstanceHeroSelect/Captain/ElecteeAreaBtn");
  HeroSelect().OnGuideTouch("touch_InstanceHeroSelect_start");
  m_Player.Advance(1);
  EXPECT_FALSE(HeroSelect().IsStarting());
  m_Player.ExpectText("Toast/Text", "Every voyage needs a captain.");
}

// The first voyage may not be abandoned: its end button only says so, and the way home leaves the player aboard.
TEST_F(PveFlowTest, TheWayHomeLeavesThePlayerInHisFirstVoyage) {
  SetSailOnTheFirstVoyage();
  // The server lends the first voyage its crew only when the start says which voyage it is.
  EXPECT_TRUE(m_Requests.Of<Msg::NcPveStart>().at(0).IsNovicePve);
  m_Player.Advance(4);
  m_Player.GoHome();
  m_Player.WaitClosed("PveRouteDetails");
  EXPECT_TRUE(UIExtension::GetUIFormByTableId(UIFormId::PveBattle));
}

// After the crew's debut on the first voyage, the bubble that names the crew stands clear of them and of the board.
TEST_F(PveFlowTest, TheFirstVoyagesWordOnTheCrewHidesNoCard) {
  SetSailOnTheFirstVoyage();
  m_Player.Advance(5);
  m_Player.ExpectText("PveBattle/BubbleTips/DialogText", "These are your crew*");
  const auto rect = [&](const std::string& element) {
    return m_Player.Find(element)->GetComponent<RectTransform>()->ScreenRect();
  };
  const Rect bubble = rect("PveBattle/BubbleTips");
  for (const std::string element : {"PveBattle/Row/Hero", "PveBattle/BattleMove/Line1", "PveBattle/BattleMove/Line2",
                                    "PveBattle/BattleMove/Line3", "PveBattle/BattleMove/Line4"}) {
    EXPECT_FALSE(bubble.Overlaps(rect(element))) << "the bubble covers " << element;
  }
  EXPECT_EQ(rect("PveBattle").Intersection(bubble), bubble);
}

// A start pressed while the chosen mate is still flying to his place waits for him, and the run takes him aboard.
TEST_F(PveFlowTest, AStartPressedDuringAFlyWaitsForTheHero) {
  OpenHeroSelect();
  m_Player.Tap("InstanceHeroSelect/CandidateArea/#1");
  m_Player.Advance(0.5f);
  m_Player.Tap("InstanceHeroSelect/CandidateArea/#2");
  HeroSelect().OnGuideTouch("touch_InstanceHeroSelect_start");
  EXPECT_FALSE(HeroSelect().IsStarting());
  m_Player.WaitOpen("PveBattle", 30);
  m_Player.Advance(3);
  LeaveBattle();

  OpenHeroSelect();
  EXPECT_GT(HeroSelect().ElectedHeroes()[0], 0);
  EXPECT_GT(HeroSelect().ElectedHeroes()[1], 0);
}

// The tutorial puts heroes into the captain's and the first mate's places without cards: those places are taken,
// and emptying one needs no card to fly back to.
TEST_F(PveFlowTest, PlacesThatTheTutorialFilledAreTakenAndEmptyWithoutACard) {
  OpenHeroSelect();
  HeroSelect().OnGuideEnter("selecthero_1010001_1010002");
  EXPECT_EQ(HeroSelect().ElectedHeroes()[0], 1010001);
  EXPECT_EQ(HeroSelect().ElectedHeroes()[1], 1010002);
  m_Player.Advance(0.5f);

  m_Player.Tap("InstanceHeroSelect/CandidateArea/#1");
  m_Player.Advance(0.5f);
  EXPECT_NE(HeroSelect().ElectedHeroes()[2], 0);
  m_Player.ExpectVisible("InstanceHeroSelect/CandidateArea/#1/SecondMate");

  m_Player.Tap("InstanceHeroSelect/Captain/ElecteeAreaBtn");
  m_Player.Advance(0.5f);
  EXPECT_EQ(HeroSelect().ElectedHeroes()[0], 0);
  m_Player.ExpectVisible("InstanceHeroSelect/Captain/FrameOld");
  m_Player.Tap("InstanceHeroSelect/CandidateArea/#2");
  m_Player.Advance(0.5f);
  EXPECT_NE(HeroSelect().ElectedHeroes()[0], 0);
}

// Two more scrolls of fire and one of earth: the tabs count them, a hold shows one's detail, a tap casts it.
// Where a dungeon shows skill levels, a scroll raised past its first level names its level on its card.
TEST_F(PveFlowTest, ARaisedScrollNamesItsLevelWhereLevelsShow) {
  constexpr int kFireScroll = 1090101;
  OpenBattle();
  const auto hero = Battle().Run()->GetHero();
  Battle().Run()->pveData->globalDictionary[pve::PveDefine::SinglePve_UseSkillLevel] = 1;
  hero->AddItemToScrollBag(kFireScroll, pve::DistributeItemType::ItemAddToBag, 1);
  const auto scroll = hero->GetItemFromScrollBag(kFireScroll);
  ASSERT_TRUE(scroll);
  scroll->level = 2;
  UIExtension::OpenUIForm(UIFormId::PveSkillDetail,
                          PveSkillDetailFormController::Parameters{hero.Get(), scroll.Get(), {}, {}});
  m_Player.WaitOpen("PveSkillDetail");
  m_Player.ExpectText("PveSkillDetail/CardLvText", "Lv.2");
  UIExtension::CloseUIForm(UIFormId::PveSkillDetail);
  m_Player.WaitClosed("PveSkillDetail");

  // A scroll never raised names no level.
  scroll->level = 1;
  UIExtension::OpenUIForm(UIFormId::PveSkillDetail,
                          PveSkillDetailFormController::Parameters{hero.Get(), scroll.Get(), {}, {}});
  m_Player.WaitOpen("PveSkillDetail");
  m_Player.ExpectHidden("PveSkillDetail/CardLvText");
}

// A scroll of the captain's own star level may be read, and shows no lock; one a level above his stars shows it. The
// fire scrolls of rows 10101 and 10102 are of levels 1 and 3, both of the fire kind.
TEST_F(PveFlowTest, AScrollOfTheCaptainsOwnStarLevelIsNotLocked) {
  OpenBattle();
  const auto hero = Battle().Run()->GetHero();
  for (const int scroll : {1090101, 1090102}) {
    hero->AddItemToScrollBag(scroll, pve::DistributeItemType::ItemAddToBag, 1);
    const int level = pve::EntityHelper::GetEntityDefineTable<DRScroll>(scroll)->Level;
    for (const int stars : {level, level - 1}) {
      SCOPED_TRACE(Format("scroll {0} of level {1}, {2} stars", scroll, level, stars));
      hero->SetAttribute(pve::AttributeDefine::UseSkillStar, stars);
      ASSERT_EQ(hero->GetFinalAttribute(pve::AttributeDefine::UseSkillStar), stars);
      UIExtension::OpenUIForm(UIFormId::PveScrollBag, Handle<pve::Pve>(Battle().Run().Get()));
      m_Player.WaitOpen("PveScrollBag");
      ASSERT_EQ(ScrollBag().ShownCells(), 1);
      if (stars >= level) {
        m_Player.ExpectHidden("PveScrollBag/ScrollItemRoot/#1/ScrollItemUseSkillStar");
      } else {
        m_Player.ExpectVisible("PveScrollBag/ScrollItemRoot/#1/ScrollItemUseSkillStar");
      }
      m_Player.Back();
      m_Player.WaitClosed("PveScrollBag");
    }
    const auto held = hero->GetItemFromScrollBag(scroll);
    ASSERT_TRUE(held);
    hero->RemoveItemFromScrollBagBySerialId(held->serialId, held->count);
  }
}

TEST_F(PveFlowTest, TheScrollBagSortsCountsShowsAndCasts) {
  constexpr int kFireScroll = 1090101;
  constexpr int kEarthScroll = 1090201;
  OpenBattle();
  const auto hero = Battle().Run()->GetHero();
  const auto held = [&hero](int scroll) {
    const auto item = hero->GetItemFromScrollBag(scroll);
    return item ? item->count : 0;
  };
  const int fire = held(kFireScroll) + 2;
  hero->AddItemToScrollBag(kFireScroll, pve::DistributeItemType::ItemAddToBag, 2);
  hero->AddItemToScrollBag(kEarthScroll, pve::DistributeItemType::ItemAddToBag, 1);
  UIExtension::OpenUIForm(UIFormId::PveScrollBag, Handle<pve::Pve>(Battle().Run().Get()));
  m_Player.WaitOpen("PveScrollBag");
  m_Player.ExpectText("PveScrollBag/SubTab00Num", std::to_string(fire));
  m_Player.ExpectText("PveScrollBag/ClassNameText", "Fire");
  EXPECT_EQ(ScrollBag().ShownCells(), 1);
  // A scroll ready to cast shows no cooling.
  ASSERT_EQ(hero->GetItemFromScrollBag(kFireScroll).As<pve::ScrollBase>()->cd, 0);
  m_Player.ExpectHidden("PveScrollBag/ScrollItemRoot/#1/ScrollItemCdSprite");

  m_Player.Tap("PveScrollBag/LevelTab");
  m_Player.ExpectHidden("PveScrollBag/SubTab05");
  m_Player.ExpectVisible("PveScrollBag/SubTab00Star");
  // Each tab names what it holds, the second level as the second.
  m_Player.Tap("PveScrollBag/SubTab01");
  m_Player.ExpectText("PveScrollBag/ClassNameText", "Second level");
  m_Player.Tap("PveScrollBag/SubTab00");
  m_Player.ExpectText("PveScrollBag/ClassNameText", "First level");
  m_Player.Tap("PveScrollBag/ClassTab");
  m_Player.ExpectText("PveScrollBag/ClassNameText", "Fire");

  m_Player.Hold("PveScrollBag/ScrollItemRoot/#1", 1);
  m_Player.WaitOpen("PveSkillDetail");
  m_Player.ExpectText("PveSkillDetail/CardHoldNumText", std::to_string(fire) + "*");
  m_Player.Tap("PveSkillDetail/Back");
  m_Player.WaitClosed("PveSkillDetail");

  m_Player.Tap("PveScrollBag/ScrollItemRoot/#1");
  m_Player.WaitClosed("PveScrollBag");
  m_Player.Advance(1);
  // The scroll of fire asks for its target on the board, where the battle screen takes over.
  EXPECT_TRUE(Battle().Skills().IsTargetSelecting());
  EXPECT_EQ(held(kFireScroll), fire);
}

// The route's spoils are the hero fragments in the bag, by the captain each belongs to, with their counts: props
// 1082001 and 1082002 are fragments of the captains of rows 4201 and 4202.
TEST_F(PveFlowTest, TheRouteCountsTheFragmentsInTheBag) {
  OpenBattle();
  const auto hero = Battle().Run()->GetHero();
  hero->AddNewItemToItemBagByTableId(1082001, 2);
  hero->AddNewItemToItemBagByTableId(1082002, 3);
  UIExtension::OpenUIForm(UIFormId::PveRouteDetails,
                          PveRouteDetailsParam{.pve = Battle().Run().Get(), .InstanceId = 1033000});
  m_Player.WaitOpen("PveRouteDetails");
  m_Player.ExpectRows("PveRouteDetails/SpoilContent", 2);
  m_Player.ExpectText("PveRouteDetails/SpoilContent/#1/HeroCount", "2");
  m_Player.ExpectText("PveRouteDetails/SpoilContent/#2/HeroCount", "3");
  // Each shows its captain's portrait in the frame of his grade.
  m_Player.ExpectPicture("PveRouteDetails/SpoilContent/#1/HeroIcon", "*/SlgPropIcon/PirateCaptainSky.png");
  m_Player.ExpectPicture("PveRouteDetails/SpoilContent/#1/HeroFrame", "*/ANewUI/Bg_CommonUI_HeroQualityBg3.png");
}

// A tap beside the route's dialog puts it away, as its close button does: the voyage goes on where it stood.
TEST_F(PveFlowTest, ATapBesideTheRoutePutsItAway) {
  OpenBattle();
  UIExtension::OpenUIForm(UIFormId::PveRouteDetails,
                          PveRouteDetailsParam{.pve = Battle().Run().Get(), .InstanceId = 1033000});
  m_Player.WaitOpen("PveRouteDetails");
  m_Player.Advance(1);
  m_Player.TapAt({40, 40});  // the screen's top left corner, far from the dialog
  m_Player.WaitClosed("PveRouteDetails");
  EXPECT_TRUE(UIExtension::GetUIFormByTableId(UIFormId::PveBattle));
  EXPECT_FALSE(UIExtension::GetUIFormByTableId(UIFormId::PveSettlement));
}

// The guided voyage's route, while the guidance points the way home, points its finger at "End the voyage": between
// the two buttons' labels and low, so that its hand, which hangs down to the right, hides neither.
TEST_F(PveFlowTest, TheGuidedRoutesFingerHidesNeitherLabel) {
  OpenBattle();
  UIExtension::OpenUIForm(
      UIFormId::PveRouteDetails,
      PveRouteDetailsParam{.pve = Battle().Run().Get(), .InstanceId = pve::kGuidedDungeonId, .IsGuide = true});
  m_Player.WaitOpen("PveRouteDetails");
  m_Player.Advance(1);
  const auto finger = m_Player.Find("PveRouteDetails/Cancel")->FindDescendant("EFF_zhiyin");
  ASSERT_TRUE(finger);
  const Vector2 tip(Canvas::CameraOf(*finger)->WorldToScreenPoint(finger->Position()));
  const auto rect = [&](const std::string& element) {
    return m_Player.Find(element)->GetComponent<RectTransform>()->ScreenRect();
  };
  const Rect end = rect("PveRouteDetails/Cancel/=End the voyage");
  const Rect later = rect("PveRouteDetails/Confirm/=Leave for now");
  EXPECT_GT(tip.x, end.Max().x) << "the finger stands on the label it points at";
  EXPECT_LT(tip.x, later.Min().x) << "the finger stands on the other button's label";
  // Screen rectangles count upwards: the tip is no higher than the labels' middle, so the hand hangs below them.
  EXPECT_LT(tip.y, std::min(end.Center().y, later.Center().y)) << "the hand hangs over the labels";

  // The confirmation covers the buttons, and the hand does not stand over it; staying brings it back.
  m_Player.Tap("PveRouteDetails/Cancel");
  m_Player.ExpectText("PveRouteDetails/LeavingMaze/TitleText", "End the voyage?");
  EXPECT_FALSE(finger->ActiveInHierarchy()) << "the hand points through the confirmation";
  m_Player.Tap("PveRouteDetails/LeaveCancel");
  EXPECT_TRUE(finger->ActiveInHierarchy());
}

// The chart lists the dungeons in the table's order, without the dark rooms and without the tutorial's shoals, each
// revealed a step after the one before; a second opening reuses the views.
TEST_F(PveFlowTest, TheChartRevealsTheDungeonsInTurnAndReusesItsViews) {
  constexpr int kCove = 1031000;
  constexpr int kCave = 1032001;
  const auto& model = ModelManager::Get<PveModel>();
  PveModelTestAccess::SetStanding(/*isEnterPve=*/false, /*isNovicePve=*/true);
  UIExtension::OpenUIForm(UIFormId::InstanceSelect);
  m_Player.WaitOpen("InstanceSelect");
  auto& chart = dynamic_cast<InstanceSelectFormController&>(
      UIExtension::GetUIFormByTableId(UIFormId::InstanceSelect)->Controller());
  const std::vector<int> listed = chart.ListedDungeons();
  ASSERT_GT(listed.size(), 3u);
  EXPECT_THAT(listed, testing::Not(testing::Contains(kCave)));
  EXPECT_EQ(listed.front(), PveModel::kNoviceDungeonId);

  m_Player.Advance(InstanceSelectFormController::kRevealStep * static_cast<float>(listed.size()) + 1);
  EXPECT_TRUE(model.IsEnterPve());
  EXPECT_FALSE(model.IsNovicePve());
  EXPECT_EQ(listed[2], kCove);
  // Each stands at its own row's place on the chart: the labyrinth at (-240, 240), the Isle of Mists at (280, 160).
  const std::tuple<const char*, float, float> places[] = {{"The Drowned Labyrinth", -240, 240},
                                                          {"Isle of Mists", 280, 160}};
  for (const auto& [name, x, y] : places) {
    const auto view = m_Player.Find(Format("InstanceSelect/={0}/../../..", name));
    ASSERT_TRUE(view) << name;
    EXPECT_EQ(view->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(x, y)) << name;
  }

  const int views = chart.ViewCount();
  m_Player.Tap("InstanceSelect/ReturnBtn");
  m_Player.WaitClosed("InstanceSelect");
  UIExtension::OpenUIForm(UIFormId::InstanceSelect);
  m_Player.WaitOpen("InstanceSelect");
  EXPECT_EQ(chart.ViewCount(), views);
  EXPECT_EQ(chart.ListedDungeons(), listed);
}

// Another captain's voyage saved on this device gets no button of its own, but a tap on an open dungeon still offers
// it and carries it on.
TEST_F(PveFlowTest, TheChartOffersAnotherCaptainsVoyageOnlyThroughADungeon) {
  OpenBattle();
  pve::PveData& data = *Battle().Run()->pveData;
  const int64_t ours = data.UserId;
  data.UserId = ours + 1;
  ASSERT_TRUE(pve::SaveFile::Write(*Battle().Run(), PveModel::SavePath()));
  data.UserId = ours;
  LeaveBattle();

  UIExtension::OpenUIForm(UIFormId::InstanceSelect);
  m_Player.WaitOpen("InstanceSelect");
  m_Player.Advance(3);
  m_Player.ExpectHidden("InstanceSelect/Absent");
  m_Player.Tap("InstanceSelect/=The Drowned Labyrinth");
  m_Player.ExpectVisible("InstanceSelect/PopDialogRoot");
  m_Player.Tap("InstanceSelect/PopDialogRoot/DecomposeAll");
  m_Player.WaitOpen("PveBattle", 30);
  m_Player.WaitClosed("InstanceSelect");
}

// A dungeon's card shows its host only when it is opened from the host's island (building 8 holds the labyrinth's);
// from elsewhere, as the daily mission opens it, there is no host on the quay. The host's figure stands in front of
// his frame, which the card draws at its own depth.
TEST_F(PveFlowTest, TheDungeonsHostShowsOnlyFromHisIsland) {
  for (const auto& [cityId, hosted] : {std::pair{8, true}, std::pair{0, false}}) {
    SCOPED_TRACE(cityId);
    UIExtension::OpenUIForm(UIFormId::PveDetailInfo, OpenDetailInfoParam{.CityId = cityId, .InstanceId = 1033000});
    m_Player.WaitOpen("PveDetailInfo");
    if (hosted) {
      m_Player.ExpectVisible("PveDetailInfo/HostFrame");
      m_Player.Advance(1);
      const int card =
          UIExtension::GetUIFormByTableId(UIFormId::PveDetailInfo)->Object()->GetComponent<Canvas>()->SortingOrder();
      const auto figure = m_Player.Find("PveDetailInfo/HeroIcon")->GetComponentsInChildren<Renderer>();
      ASSERT_FALSE(figure.empty());
      for (const auto& part : figure) EXPECT_GT(part->SortingOrder(), card);
    } else {
      m_Player.ExpectHidden("PveDetailInfo/HostFrame");
    }
    UIExtension::CloseUIForm(UIFormId::PveDetailInfo);
    m_Player.WaitClosed("PveDetailInfo");
  }
}

// The maze's first spoil is prop 4203, Old Barnaby's Token: its name shows while a finger rests on it.
TEST_F(PveFlowTest, ASpoilNamesItselfWhilePressed) {
  UIExtension::OpenUIForm(UIFormId::InstanceDetail, InstanceDetailFromParam{.TableId = 1033000});
  m_Player.WaitOpen("InstanceDetail");
  const auto button = m_Player.Find("InstanceDetail/InstanceOutputList/#1")->GetComponent<CommonButton>();
  m_Player.ExpectHidden("InstanceDetail/InstanceOutputList/#1/OutputNameTips");
  button->onPressDown.Invoke();
  m_Player.ExpectText("InstanceDetail/InstanceOutputList/#1/OutputName", "Old Barnaby's Token");
  button->onPressUp.Invoke();
  m_Player.ExpectHidden("InstanceDetail/InstanceOutputList/#1/OutputNameTips");
}

// Each opening shows only its own dungeon's spoils, however it was closed; a finished run in a dark room cannot go on.
TEST_F(PveFlowTest, TheDungeonCardShowsOnlyItsOwnSpoils) {
  const auto detail = [] {
    return &dynamic_cast<InstanceDetailFormController&>(
        UIExtension::GetUIFormByTableId(UIFormId::InstanceDetail)->Controller());
  };
  UIExtension::OpenUIForm(UIFormId::InstanceDetail, InstanceDetailFromParam{.TableId = 1035001});
  m_Player.WaitOpen("InstanceDetail");
  EXPECT_EQ(detail()->OutputCount(), 4);
  m_Player.Back();
  m_Player.WaitClosed("InstanceDetail");

  UIExtension::OpenUIForm(UIFormId::InstanceDetail, InstanceDetailFromParam{.TableId = 1033000});
  m_Player.WaitOpen("InstanceDetail");
  EXPECT_EQ(detail()->OutputCount(), 3);
  m_Player.ExpectHidden("InstanceDetail/ModeRoot");
  m_Player.Tap("InstanceDetail/ExitClose");
  m_Player.WaitClosed("InstanceDetail");

  UIExtension::OpenUIForm(
      UIFormId::InstanceDetail,
      InstanceDetailFromParam{
          .TableId = 1033000, .InstanceDetailType = InstanceDetailFromType::Settlement, .IsDarkRoom = true});
  m_Player.WaitOpen("InstanceDetail");
  m_Player.ExpectVisible("InstanceDetail/Cancel");
  m_Player.ExpectHidden("InstanceDetail/Confirm");
  m_Player.ExpectText("InstanceDetail/quxiao_7", "End the voyage");
}

inline namespace VELMORA_UNITY_ID {

constexpr int kBladeWithSocket = 1070363;
constexpr int kRune = 1080201;

}  // namespace VELMORA_UNITY_ID

class PveItemBagTest : public PveFlowTest {
 protected:
  void SetUp() override {
    PveFlowTest::SetUp();
    OpenBattle();
  }
  pve::HeroEntity& Hero() { return *Battle().Run()->GetHero(); }
  int Carried(int tableId) { return Hero().GetItemCountFromItemBagByTableId(tableId); }
  void OpenBag(pve::PveItemBagFormOpenType type, int itemSerialId = 0, int runeIndex = 0) {
    UIExtension::OpenUIForm(UIFormId::PveItemBag, PveItemBagFormOpenParam{.heroEntity = &Hero(),
                                                                          .battleBagFormOpenType = type,
                                                                          .runeIndex = runeIndex,
                                                                          .itemSerialId = itemSerialId});
    m_Player.WaitOpen("PveItemBag");
  }
  static PveItemBagFormController& Bag() {
    return dynamic_cast<PveItemBagFormController&>(UIExtension::GetUIFormByTableId(UIFormId::PveItemBag)->Controller());
  }
  std::vector<std::string>& Journal() {
    return dynamic_cast<PveClient&>(*Battle().Run()->pveClient.Get()).PveEventRecords;
  }
  void ExpectShown(const std::string& path, bool shown) {
    if (shown)
      m_Player.ExpectVisible(path);
    else
      m_Player.ExpectHidden(path);
  }
  bool Journalled(std::string_view input) {
    return std::ranges::any_of(Journal(),
                               [input](const std::string& line) { return line.find(input) != std::string::npos; });
  }
};

// A piece put on goes to its place among the worn ones; a stack broken up in part keeps the rest.
TEST_F(PveItemBagTest, EquippingAndBreakingUpGoThroughTheRun) {
  const auto blade = Hero().AddNewItemToItemBagByTableId(kBladeWithSocket, 1);
  const auto runes = Hero().AddNewItemToItemBagByTableId(kRune, 3);
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  ASSERT_TRUE(Bag().Cell(blade->serialId));
  EXPECT_FALSE(Bag().Cell(blade->serialId)->isEquiped);

  Bag().InfoPop().UpdateInfoAsItemBag(*Battle().Run(), blade->serialId, false);
  m_Player.ExpectVisible("PveItemBag/ItemInfoPopEquipButton");
  m_Player.ExpectHidden("PveItemBag/ItemInfoPopUnequipButton");
  m_Player.Tap("PveItemBag/ItemInfoPopEquipButton");
  m_Player.Advance(1);
  EXPECT_TRUE(Hero().GetItemFromEquipmentBagBySerialId(blade->serialId));
  ASSERT_TRUE(Bag().Cell(blade->serialId));
  EXPECT_TRUE(Bag().Cell(blade->serialId)->isEquiped);
  // A worn piece is no count of the bag's; the stack of runes shows its three.
  EXPECT_FALSE(drive::FindBelow(*Bag().Cell(blade->serialId)->Target, "ItemNumber_Txt")->ActiveSelf());
  ASSERT_TRUE(Bag().Cell(runes->serialId));
  EXPECT_EQ(drive::ShownText(*drive::FindBelow(*Bag().Cell(runes->serialId)->Target, "ItemNumber_Txt")), "3");

  Bag().InfoPop().UpdateInfoAsItemBag(*Battle().Run(), runes->serialId, false);
  m_Player.ExpectHidden("PveItemBag/ItemInfoPopEquipButton");
  EXPECT_EQ(Carried(kRune), 3);

  // A single piece is broken up whole, at its price (the sabre's 30 coins); a stack asks how many, at the price of
  // each and of all.
  const auto single = Hero().AddNewItemToItemBagByTableId(kBladeWithSocket, 1);
  Bag().RefreshBag();
  Bag().InfoPop().UpdateInfoAsItemBag(*Battle().Run(), single->serialId, false);
  m_Player.Tap("PveItemBag/ItemInfoPopDecomposeButton");
  m_Player.ExpectText("PveItemBag/ItemInfoPopRoot/PopDialogDesc", "Break up Captain's Sabre for 30 coins?");
  m_Player.ExpectVisible("PveItemBag/ItemInfoPopRoot/PopDialogRoot/OnlyOne");
  m_Player.ExpectHidden("PveItemBag/ItemInfoPopRoot/PopDialogRoot/DecomposeAll");
  m_Player.ExpectHidden("PveItemBag/ItemInfoPopRoot/PopDialogRoot/DecomposeOne");
  m_Player.Tap("PveItemBag/ItemInfoPopRoot/PopDialogRoot/Back");

  const auto pair = Hero().AddNewItemToItemBagByTableId(kBladeWithSocket, 2);
  Bag().RefreshBag();
  Bag().InfoPop().UpdateInfoAsItemBag(*Battle().Run(), pair->serialId, false);
  m_Player.Tap("PveItemBag/ItemInfoPopDecomposeButton");
  m_Player.ExpectText("PveItemBag/ItemInfoPopRoot/PopDialogDesc",
                      "Break up Captain's Sabre for 30 coins each, or all of them for 60?");
  m_Player.ExpectVisible("PveItemBag/ItemInfoPopRoot/PopDialogRoot/DecomposeAll");
  m_Player.ExpectHidden("PveItemBag/ItemInfoPopRoot/PopDialogRoot/OnlyOne");
  m_Player.Tap("PveItemBag/ItemInfoPopRoot/PopDialogRoot/DecomposeOne");
  m_Player.Advance(1);
  EXPECT_EQ(Hero().GetItemCountFromItemBagBySerialId(pair->serialId), 1);
}

// What an item's detail offers follows what the item is and where it lies: a piece in the bag is put on or broken
// up, a worn one taken off, a stew used, a rune only read. The blocks show only what the item has: the suit's for a
// piece of a suit (1070001 is of suit 1, the blade of none), the attributes' for one with an attribute row (the
// stew has none, the rune row 44), the level's for the staff alone.
TEST_F(PveItemBagTest, AnItemsDetailOffersAndDescribesWhatTheItemIs) {
  struct Case {
    const char* what;
    int tableId;
    bool worn;
    std::set<std::string> buttons;
    bool suit;
    bool attributes;
    const char* trait = "";
  };
  constexpr int kStew = 1080331;
  constexpr int kSuitPiece = 1070001;
  constexpr int kLeechingKnife = 1070204;
  const Case cases[] = {
      {"a piece in the bag", kBladeWithSocket, false, {"Equip", "Decompose"}, false, true},
      {"a worn piece", kBladeWithSocket, true, {"Unequip"}, false, true},
      {"a piece of a suit", kSuitPiece, false, {"Equip", "Decompose"}, true, true},
      {"a piece with a trait of its own",
       kLeechingKnife,
       false,
       {"Equip", "Decompose"},
       false,
       true,
       "*Heal by 8% of the damage you deal."},
      {"a stew", kStew, false, {"Use"}, false, false},
      {"a rune", kRune, false, {}, false, true},
  };
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto item = Hero().AddNewItemToItemBagByTableId(c.tableId, 1);
    Bag().RefreshBag();
    if (c.worn) {
      Bag().InfoPop().UpdateInfoAsItemBag(*Battle().Run(), item->serialId, false);
      m_Player.Tap("PveItemBag/ItemInfoPopEquipButton");
      m_Player.Advance(1);
      ASSERT_TRUE(Hero().GetItemFromEquipmentBagBySerialId(item->serialId));
    }
    Bag().InfoPop().UpdateInfoAsItemBag(*Battle().Run(), item->serialId, c.worn);
    for (const char* button : {"Equip", "Unequip", "Use", "Decompose", "Buy", "Sacrifice"})
      ExpectShown(Format("PveItemBag/ItemInfoPop{0}Button", button), c.buttons.contains(button));
    ExpectShown("PveItemBag/ItemInfoPopButtonRoot", !c.buttons.empty());
    ExpectShown("PveItemBag/ItemInfoPopSuitInfoRoot", c.suit);
    ExpectShown("PveItemBag/ItemInfoPopTraitInfoRoot", c.attributes);
    if (*c.trait) m_Player.ExpectText("PveItemBag/ItemInfoPopTraitInfoText", c.trait);
    m_Player.ExpectHidden("PveItemBag/ItemInfoPopItemLevelRoot");
    m_Player.ExpectHidden("PveItemBag/ItemCurrentCountText");
  }
}

// A good on offer counts what the captain has of it wherever it lies: a sabre worn and two in the bag make three, and
// a scroll counts its stack in the scroll bag.
TEST_F(PveItemBagTest, AGoodOnOfferCountsWhatTheCaptainHasOfIt) {
  constexpr int kFireScroll = 1090101;
  const auto worn = Hero().AddNewItemToItemBagByTableId(kBladeWithSocket, 1);
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  Bag().InfoPop().UpdateInfoAsItemBag(*Battle().Run(), worn->serialId, false);
  m_Player.Tap("PveItemBag/ItemInfoPopEquipButton");
  m_Player.Advance(1);
  ASSERT_TRUE(Hero().GetItemFromEquipmentBagBySerialId(worn->serialId));
  const auto pair = Hero().AddNewItemToItemBagByTableId(kBladeWithSocket, 2);
  Bag().InfoPop().UpdateInfoAsStore(*Battle().Run(), pair, {});
  m_Player.ExpectText("PveItemBag/ItemCurrentCountText", "You have 3");

  const auto before = Hero().GetItemFromScrollBag(kFireScroll);
  const int scrolls = (before ? before->count : 0) + 2;
  Hero().AddItemToScrollBag(kFireScroll, pve::DistributeItemType::ItemAddToBag, 2);
  const auto stack = Hero().GetItemFromScrollBag(kFireScroll);
  ASSERT_TRUE(stack);
  Bag().InfoPop().UpdateInfoAsStore(*Battle().Run(), stack, {});
  m_Player.ExpectText("PveItemBag/ItemCurrentCountText", Format("You have {0}", scrolls));
}

// A stew from the bag is used through the run: the captain is whole again, and the bowl is gone.
TEST_F(PveItemBagTest, AStewUsedFromTheBagHealsTheCaptainAndIsGone) {
  constexpr int kStew = 1080331;
  const auto stew = Hero().AddNewItemToItemBagByTableId(kStew, 1);
  Hero().Attributes().SubtractAttribute(pve::AttributeDefine::HP, 100);
  const int wounded = Hero().GetFinalAttribute(pve::AttributeDefine::HP);
  ASSERT_LT(wounded, Hero().GetFinalAttribute(pve::AttributeDefine::HPMax));
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  Bag().InfoPop().UpdateInfoAsItemBag(*Battle().Run(), stew->serialId, false);
  m_Player.ExpectHidden("PveItemBag/ItemInfoPopEquipButton");
  m_Player.Tap("PveItemBag/ItemInfoPopUseButton");
  m_Player.Advance(2);
  EXPECT_EQ(Carried(kStew), 0);
  EXPECT_EQ(Hero().GetFinalAttribute(pve::AttributeDefine::HP), Hero().GetFinalAttribute(pve::AttributeDefine::HPMax));
}

// Twenty things fill the bag's one page; the twenty-first turns to a second, which the arrows lead to and back from.
TEST_F(PveItemBagTest, TheBagTurnsItsPageAtTheTwentyFirstThing) {
  for (int piece = 0; piece < 20; ++piece) Hero().AddNewItemToItemBagByTableId(kBladeWithSocket, 1);
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  m_Player.ExpectHidden("PveItemBag/RightPageButton");
  m_Player.ExpectHidden("PveItemBag/LeftPageButton");
  Hero().AddNewItemToItemBagByTableId(kBladeWithSocket, 1);
  Bag().RefreshBag();
  m_Player.ExpectHidden("PveItemBag/LeftPageButton");
  m_Player.Tap("PveItemBag/RightPageButton");
  m_Player.ExpectHidden("PveItemBag/RightPageButton");
  m_Player.ExpectVisible("PveItemBag/ItemRoot/Grid_00/PveBagItemTemplate");
  m_Player.ExpectHidden("PveItemBag/ItemRoot/Grid_01/PveBagItemTemplate");
  m_Player.Tap("PveItemBag/LeftPageButton");
  m_Player.ExpectHidden("PveItemBag/LeftPageButton");
  m_Player.ExpectVisible("PveItemBag/ItemRoot/Grid_19/PveBagItemTemplate");
}

// A captain's fragment in the bag wears its captain's portrait rather than a card of its own: prop 1082001 is a
// fragment of the captain of row 4201, whose portrait is the sky-blue pirate captain.
TEST_F(PveItemBagTest, AFragmentInTheBagWearsItsCaptainsPortrait) {
  constexpr int kFragment = 1082001;
  const auto fragment = Hero().AddNewItemToItemBagByTableId(kFragment, 2);
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  Bag().InfoPop().UpdateInfoAsItemBag(*Battle().Run(), fragment->serialId, false);
  m_Player.ExpectPicture("PveItemBag/ItemInfoPopItemIcon", "*/SlgPropIcon/PirateCaptainSky.png");
  // It has no card, so the detail names and describes it from the captain's token.
  m_Player.ExpectText("PveItemBag/ItemInfoPopItemName", "Tam Ferrier's Token");
  m_Player.ExpectText("PveItemBag/ItemInfoPopMainInfoText", "Collect these to earn Tam Ferrier another star.");
}

// The hero's places for professions show four at a time: three fit on one page, a fourth opens a page of those still
// locked, and the way back hides itself on the first.
TEST_F(PveItemBagTest, AFourthProfessionPlaceOpensASecondPage) {
  Hero().SetProfessionSlotCount(3);
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  m_Player.ExpectHidden("PveItemBag/PveHeroProfessionInItemBag/NextPage");
  UIExtension::CloseUIForm(UIFormId::PveItemBag);
  m_Player.WaitClosed("PveItemBag");

  Hero().SetProfessionSlotCount(4);
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  m_Player.ExpectHidden("PveItemBag/PveHeroProfessionInItemBag/PrePage");
  m_Player.Tap("PveItemBag/PveHeroProfessionInItemBag/NextPage");
  m_Player.ExpectVisible("PveItemBag/PveHeroProfessionInItemBag/PrePage");
  m_Player.ExpectHidden("PveItemBag/PveHeroProfessionInItemBag/NextPage");
  m_Player.Tap("PveItemBag/PveHeroProfessionInItemBag/PrePage");
  m_Player.ExpectHidden("PveItemBag/PveHeroProfessionInItemBag/PrePage");
  m_Player.ExpectVisible("PveItemBag/PveHeroProfessionInItemBag/NextPage");
}

// A suit's bonus lists its attributes before its trait. The turban's suit gives attribute row 35 (attribute 23,
// attack by percent, +15; attribute 15, max HP, +60: a line each) and trait 300020.
TEST_F(PveItemBagTest, ASuitsBonusListsItsAttributesThenItsTrait) {
  const auto turban = Hero().AddNewItemToItemBagByTableId(1070211, 1);
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  Bag().InfoPop().UpdateInfoAsItemBag(*Battle().Run(), turban->serialId, false);
  m_Player.ExpectText("PveItemBag/ItemInfoPopSuitTraitInfoText",
                      "Attack +15%\nMax HP +60\n20% chance to strike again.");
}

// A suit with every piece worn shows its count plain and its trait lit; a piece short, the count stands in red and the
// trait is greyed. Each piece's row is orange and ticked while worn, brown and unticked while not. The Corsair suit is
// the turban (1070211) and the sash (1070212), in that order, and its bonus ends in trait 300020.
TEST_F(PveItemBagTest, ASuitLightsItsBonusOnlyWithEveryPieceWorn) {
  constexpr int kTurban = 1070211;
  constexpr int kSash = 1070212;
  constexpr std::string_view kLit = "#dc8011";
  constexpr std::string_view kGreyed = "#9b8b6a";
  const auto turban = Hero().AddItemToEquipmentBagBySerialId(Hero().AddNewItemToItemBagByTableId(kTurban, 1)->serialId);
  ASSERT_TRUE(turban);
  const int sash = Hero().AddNewItemToItemBagByTableId(kSash, 1)->serialId;
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  const auto raw = [&](const std::string& element) { return m_Player.Find(element)->GetComponent<Text>()->GetText(); };
  const Color worn = ColorDefine::SuitEquipedOrange();
  for (const bool whole : {false, true}) {
    SCOPED_TRACE(whole ? "both worn" : "the turban alone worn");
    if (whole) {
      ASSERT_TRUE(Hero().AddItemToEquipmentBagBySerialId(sash));
    }
    Bag().InfoPop().UpdateInfoAsItemBag(*Battle().Run(), turban->serialId, true);
    EXPECT_THAT(
        raw("PveItemBag/ItemInfoPopSuitInfoNameText"),
        testing::HasSubstr(
            whole ? "(2/2)" : "(" + UIExtension::WithColor("1", ColorDefine::SuitNeedEquipRed()).Source() + "/2)"));
    const std::string bonus = raw("PveItemBag/ItemInfoPopSuitTraitInfoText");
    EXPECT_THAT(bonus, testing::HasSubstr(whole ? kLit : kGreyed));
    EXPECT_THAT(bonus, testing::Not(testing::HasSubstr(whole ? kGreyed : kLit)));
    EXPECT_EQ(raw("PveItemBag/SuitInfoRows/#1/SuitTemplateText"), UIExtension::WithColor("Corsair's Turban", worn));
    EXPECT_EQ(raw("PveItemBag/SuitInfoRows/#2/SuitTemplateText"),
              whole ? UIExtension::WithColor("Corsair's Sash", worn)
                    : UIExtension::WithColor("Corsair's Sash\u00a0(in the bag)", ColorDefine::SuitBrown()));
    ExpectShown("PveItemBag/SuitInfoRows/#1/EquipedToggle", true);
    ExpectShown("PveItemBag/SuitInfoRows/#2/EquipedToggle", whole);
  }
}

// A piece's cell in the bag lights as many of its six stars as its card has: the Ember Charm's card has two.
TEST_F(PveItemBagTest, APiecesCellLightsItsCardsStars) {
  constexpr int kEmberCharm = 1070004;
  const auto charm = Hero().AddNewItemToItemBagByTableId(kEmberCharm, 1);
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  const auto cell = Bag().Cell(charm->serialId);
  ASSERT_TRUE(cell);
  for (int star = 1; star <= 6; ++star)
    EXPECT_EQ(drive::FindBelow(*cell->Target, Format("Star_{0:D2}", star))->ActiveSelf(), star <= 2) << star;
}

// Two runes that make a word show the word's bonus in the detail of a piece that takes words (1070201's groups
// hold one): the first runeword row takes runes 1080201 and 1080202 and gives attribute row 48 (attribute 12, attack,
// +8; attribute 15, max HP, +40).
TEST_F(PveItemBagTest, RunesThatMakeAWordShowItsBonus) {
  const auto blade = Hero().AddNewItemToItemBagByTableId(1070201, 1);
  auto& socketed = dynamic_cast<pve::EquipmentBase&>(*blade);
  socketed.inlayItems.at(0) = kRune;
  socketed.inlayItems.at(1) = 1080202;
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  Bag().InfoPop().UpdateInfoAsItemBag(*Battle().Run(), blade->serialId, false);
  m_Player.ExpectText("PveItemBag/RuneWordText", "Attack +8\nMax HP +40");
}

// A held profession opens the learning of its next level, which goes to the run; a fourth place adds a page.
TEST_F(PveItemBagTest, AHeldProfessionOffersItsNextLevel) {
  constexpr int kFencer = 1;
  Hero().AddProfession(kFencer, pve::EntityProfessionSource::College);
  Hero().SetProfessionSlotCount(4);
  Journal().clear();
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  EXPECT_TRUE(Bag().HeroProfession().HasNextPage());
  m_Player.ExpectVisible("PveItemBag/NextPage");
  m_Player.ExpectHidden("PveItemBag/PrePage");
  m_Player.Tap("PveItemBag/PveHeroProfessionInItemBag/PveProfessionCellTemplate");
  m_Player.ExpectVisible("PveItemBag/HeroProfessionPopRoot");
  // What the first star held gives: a swashbuckler gains 2 attack and 6 HP a star.
  m_Player.ExpectText("PveItemBag/CurrentProfessionTraitInfo", "Attack +2\nMax HP +6*");
  m_Player.Tap("PveItemBag/StudyProfessionButton");
  m_Player.ExpectHidden("PveItemBag/HeroProfessionPopRoot");
  EXPECT_TRUE(Journalled("LearnProfessionToPveEvent"));
}

// Each profession held names itself in the hold, whatever its level: the swashbuckler (profession 1) and the berserker
// (profession 2), both at their first level.
TEST_F(PveItemBagTest, EachHeldProfessionNamesItselfInTheHold) {
  Hero().AddProfession(1, pve::EntityProfessionSource::College);
  Hero().AddProfession(2, pve::EntityProfessionSource::College);
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  m_Player.Tap("PveItemBag/ProfessionBtn");
  m_Player.ExpectText("PveItemBag/HeldProfessions/#1/ProfessionNameText", "Swashbuckler");
  m_Player.ExpectText("PveItemBag/HeldProfessions/#2/ProfessionNameText", "Berserker");
}

// A profession one step short of its top still offers the last step, its price and the button to learn it; at its top
// it offers none of them. Profession 1's steps run from 101 to 117, and 117 leads nowhere.
TEST_F(PveItemBagTest, AProfessionAtItsTopOffersNoFurtherStep) {
  constexpr int kFencer = 1;
  constexpr int kTopStep = 117;
  Hero().AddProfession(kFencer, pve::EntityProfessionSource::College);
  const auto held = Hero().GetProfessionById(kFencer);
  ASSERT_TRUE(held);
  Hero().SetAttribute(pve::AttributeDefine::AncientCoins, 100000);
  for (const int step : {kTopStep - 1, kTopStep}) {
    SCOPED_TRACE(step);
    for (int rise = 0; rise < 20 && held->professionAttributeTableId < step; ++rise) {
      ASSERT_TRUE(Hero().LevelupProfession(*held));
    }
    ASSERT_EQ(held->professionAttributeTableId, step);
    const bool further = step < kTopStep;
    OpenBag(pve::PveItemBagFormOpenType::Normal);
    m_Player.Tap("PveItemBag/PveHeroProfessionInItemBag/PveProfessionCellTemplate");
    m_Player.ExpectVisible("PveItemBag/CurrentProfessionInfoRoot");
    for (const char* element : {"NextProfessionInfoRoot", "CostInfoText", "StudyProfessionButton"})
      ExpectShown(Format("PveItemBag/{0}", element), further);
    UIExtension::CloseUIForm(UIFormId::PveItemBag);
    m_Player.WaitClosed("PveItemBag");
  }
}

// A level's last star brings a reward besides its attributes, and the bag names it as the star to come.
TEST_F(PveItemBagTest, ALevelsLastStarNamesItsReward) {
  constexpr int kFencer = 1;
  constexpr int kSecondStar = 102;
  Hero().AddProfession(kFencer, pve::EntityProfessionSource::College);
  auto held = Hero().GetProfessionById(kFencer);
  ASSERT_TRUE(held);
  Hero().SetAttribute(pve::AttributeDefine::AncientCoins, 1000);
  const auto rise = [&](int toRow) {
    for (int star = 0; star < 3 && held->professionAttributeTableId < toRow; ++star) {
      ASSERT_TRUE(Hero().LevelupProfession(*held));
    }
    ASSERT_EQ(held->professionAttributeTableId, toRow);
  };
  rise(kSecondStar);
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  m_Player.Tap("PveItemBag/PveHeroProfessionInItemBag/PveProfessionCellTemplate");
  // The star held is the second of the level's three: three places, the first two lit.
  m_Player.ExpectVisible("PveItemBag/CurrentProfessionInfo/StarBg01/Star");
  m_Player.ExpectVisible("PveItemBag/CurrentProfessionInfo/StarBg02");
  m_Player.ExpectHidden("PveItemBag/CurrentProfessionInfo/StarBg02/Star");
  m_Player.ExpectHidden("PveItemBag/CurrentProfessionInfo/StarBg03");
  // The third star: 3 × 2 attack and 3 × 6 HP, and the level's two Weather Gauges.
  m_Player.ExpectText("PveItemBag/NextProfessionTraitInfo",
                      "Attack +6\nMax HP +18\n2 × Weather Gauge\n10% chance to strike again.");
}

// The next level's price reads in the colour of enough coins when the purse holds it to the coin, and in the other
// colour one coin short.
TEST_F(PveItemBagTest, TheNextLevelsPriceReadsEnoughAtExactlyItsCoins) {
  constexpr int kFencer = 1;
  Hero().AddProfession(kFencer, pve::EntityProfessionSource::College);
  const auto held = Hero().GetProfessionById(kFencer);
  ASSERT_TRUE(held);
  const auto next = TableMgr::GetDataRow<DRProfessionattribute>(held->nextProfessionAttributeTableId);
  ASSERT_TRUE(next);
  for (const int shortBy : {0, 1}) {
    Hero().SetAttribute(pve::AttributeDefine::AncientCoins, next->Cost - shortBy);
    OpenBag(pve::PveItemBagFormOpenType::Normal);
    m_Player.Tap("PveItemBag/PveHeroProfessionInItemBag/PveProfessionCellTemplate");
    const std::string text = m_Player.Find("PveItemBag/CostInfoText")->GetComponent<Text>()->GetText();
    const Color shade = shortBy > 0 ? ColorDefine::AncientCostNotEnough() : ColorDefine::AncientCostEnough();
    EXPECT_THAT(text, testing::HasSubstr(UIExtension::WithColor(Format("{0}", next->Cost), shade).Source()))
        << next->Cost - shortBy << " coins of " << next->Cost;
    UIExtension::CloseUIForm(UIFormId::PveItemBag);
    m_Player.WaitClosed("PveItemBag");
  }
}

// Without its hero and scroll the detail has nothing to show, and goes.
TEST_F(PveFlowTest, TheScrollDetailClosesWithoutAScroll) {
  UIExtension::OpenUIForm(UIFormId::PveSkillDetail, OpenSkilLDetailFormParam(nullptr, nullptr, {}, {}));
  m_Player.WaitClosed("PveSkillDetail");
}

// Three places can hold one stack of three; each taken place counts against the cell, and giving one back returns it.
TEST_F(PveItemBagTest, ComposePlacesCountAgainstTheirStack) {
  const auto runes = Hero().AddNewItemToItemBagByTableId(kRune, 3);
  const auto blade = Hero().AddNewItemToItemBagByTableId(kBladeWithSocket, 1);
  OpenBag(pve::PveItemBagFormOpenType::ComposeItem);
  EXPECT_TRUE(Bag().Cell(blade->serialId)->IsMasked());
  const std::string cell =
      "PveItemBag/" + Bag().Cell(runes->serialId)->Target->Parent()->Name() + "/PveBagItemTemplate";
  for (int tap = 0; tap < 4; ++tap) m_Player.Tap(cell);
  EXPECT_EQ(Bag().ComposeSlots().size(), 3u);
  EXPECT_TRUE(Bag().Cell(runes->serialId)->IsMasked());
  m_Player.ExpectHidden(cell + "/ItemNumber_Txt");

  m_Player.Tap("PveItemBag/ComposeUI/Item01/PlacedIcon");
  EXPECT_EQ(Bag().ComposeSlots().size(), 2u);
  EXPECT_FALSE(Bag().Cell(runes->serialId)->IsMasked());
  m_Player.ExpectText(cell + "/ItemNumber_Txt", "1");

  // A page switch rebuilds the cells, whose counts still follow the places.
  Bag().RefreshBag();
  m_Player.ExpectText(cell + "/ItemNumber_Txt", "1");
  m_Player.Tap(cell);
  EXPECT_EQ(Bag().ComposeSlots().at(1), runes->serialId);
}

// The bench has four places: a stack of five runes fills them all, and a fifth tap finds none left, so one rune stays
// in the bag.
TEST_F(PveItemBagTest, AStackOfFiveFillsTheFourComposePlacesAndNoMore) {
  const auto runes = Hero().AddNewItemToItemBagByTableId(kRune, 5);
  OpenBag(pve::PveItemBagFormOpenType::ComposeItem);
  const std::string cell =
      "PveItemBag/" + Bag().Cell(runes->serialId)->Target->Parent()->Name() + "/PveBagItemTemplate";
  for (int tap = 0; tap < 5; ++tap) m_Player.Tap(cell);
  EXPECT_EQ(Bag().ComposeSlots().size(), 4u);
  m_Player.ExpectText(cell + "/ItemNumber_Txt", "1");
}

// Each way out of a pick answers the run once: the back key and the cancel in a compose, and the close in an inlay.
TEST_F(PveItemBagTest, LeavingAPickAnswersTheRun) {
  Journal().clear();
  OpenBag(pve::PveItemBagFormOpenType::ComposeItem);
  m_Player.Back();
  m_Player.WaitClosed("PveItemBag");
  EXPECT_TRUE(Journalled("ComposeItemFinishClientEvent"));

  // The compose's own cancel answers too, and leaves the plain hold open.
  Journal().clear();
  OpenBag(pve::PveItemBagFormOpenType::ComposeItem);
  m_Player.Tap("PveItemBag/ComposeItemCancel");
  EXPECT_TRUE(Journalled("ComposeItemFinishClientEvent"));
  m_Player.ExpectHidden("PveItemBag/ComposeObj");
  m_Player.ExpectVisible("PveItemBag/NoComposeObj");
  m_Player.Tap("PveItemBag/CloseButton");
  m_Player.WaitClosed("PveItemBag");

  Journal().clear();
  const auto blade = Hero().AddNewItemToItemBagByTableId(kBladeWithSocket, 1);
  OpenBag(pve::PveItemBagFormOpenType::SelectionRune, blade->serialId, 1);
  EXPECT_TRUE(Bag().Cell(blade->serialId)->IsMasked());
  m_Player.Tap("PveItemBag/CloseButton");
  m_Player.WaitClosed("PveItemBag");
  EXPECT_TRUE(Journalled("InlayRunewordToItemEvent"));

  Journal().clear();
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  m_Player.Tap("PveItemBag/CloseButton");
  m_Player.WaitClosed("PveItemBag");
  EXPECT_TRUE(Journal().empty());
}

// The professions tab lists what the hero holds and fills the rest of nine places; the attributes tab hides what the
// table does not show.
TEST_F(PveItemBagTest, TheTabsListProfessionsAndAttributes) {
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  m_Player.Tap("PveItemBag/ProfessionBtn");
  EXPECT_EQ(Bag().Professions().OpenRows(), Hero().GetProfessionCount() > 0 ? 1 : 0);
  EXPECT_EQ(Bag().Professions().Places(), PveItemBagProfession::kPlaces);

  m_Player.Tap("PveItemBag/AttributeBtn");
  ASSERT_FALSE(Bag().Attributes().Listed().empty());
  for (const auto& info : Bag().Attributes().Listed()) {
    const auto row = TableMgr::FindDataRow<DREntityattributes>(static_cast<int>(info.AttDefine));
    ASSERT_TRUE(row);
    EXPECT_TRUE(EqualsIgnoreCase(row->Display, "true"));
  }
  // The plain figures stand apart from the shares, which the table counts by percent: attack leads the first (the
  // crew's 40 + 30 + 30), accuracy the second.
  m_Player.ExpectText("PveItemBag/AttributeGroup/BaseAttRoot/#1/AttName", "Attack");
  m_Player.ExpectText("PveItemBag/AttributeGroup/BaseAttRoot/#1/AttValue", "100");
  m_Player.ExpectText("PveItemBag/AttributeGroup/AttachAttRoot/#1/AttName", "Accuracy");
  m_Player.ExpectText("PveItemBag/AttributeGroup/AttachAttRoot/#1/AttValue", "*%");
  m_Player.Tap("PveItemBag/ItemBtn");
  EXPECT_TRUE(Bag().Attributes().Listed().empty());
}

// Of the bag's pieces only the staff grows by levels: its cell and its detail name its level, and the detail lists
// what each second level gives. Its group's stage row 1 begins with bundles 38 (intelligence +6), 11 (max HP +40)
// and 39 (spell damage +10%) and trait 300021, at levels 2, 4, 6 and 8.
TEST_F(PveItemBagTest, TheStaffShowsItsLevelAndWhatItsLevelsGive) {
  const auto staff = Hero().AddNewItemToItemBagByTableId(pve::kHoradricStaffId, 1);
  staff->level = 3;
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  const auto cell = Bag().Cell(staff->serialId);
  ASSERT_TRUE(cell);
  EXPECT_EQ(drive::ShownText(*drive::FindBelow(*cell->Target, "ItemLevelText")), "Lv.3");
  Bag().InfoPop().UpdateInfoAsItemBag(*Battle().Run(), staff->serialId, false);
  m_Player.ExpectText("PveItemBag/ItemInfoPopItemLevelText", "Lv.3");
  m_Player.ExpectText("PveItemBag/ItemInfoPopTraitInfoText",
                      "Lv.2: Intelligence +6\nLv.4: Max HP +40\nLv.6: Spell damage +10%\n"
                      "Lv.8: Boons and curses last 1 rounds longer.\n*");
}

// The staff's levels still to come are greyed, those reached are not, the level itself counted as reached.
TEST_F(PveItemBagTest, TheStaffGreysOnlyTheLevelsItHasNotReached) {
  constexpr std::string_view kGreyed = "<color=#9b8b6aff>Lv.";
  const auto staff = Hero().AddNewItemToItemBagByTableId(pve::kHoradricStaffId, 1);
  OpenBag(pve::PveItemBagFormOpenType::Normal);
  for (const int level : {3, 4}) {
    SCOPED_TRACE(level);
    staff->level = level;
    Bag().InfoPop().UpdateInfoAsItemBag(*Battle().Run(), staff->serialId, false);
    const std::string shown = m_Player.Find("PveItemBag/ItemInfoPopTraitInfoText")->GetComponent<Text>()->GetText();
    const std::vector<std::string> lines = Split(shown, '\n');
    ASSERT_GE(lines.size(), 4u);
    // One line to each second level: Lv.2, Lv.4, Lv.6, Lv.8.
    for (int stage = 0; stage < 4; ++stage) {
      const bool reached = 2 * (stage + 1) <= level;
      EXPECT_EQ(lines[stage].starts_with(kGreyed), !reached) << lines[stage];
    }
  }
}

// A compose asked for on the board opens the bag for it when the bag is closed, so that the run gets its answer.
TEST_F(PveItemBagTest, AComposeFromTheBoardOpensTheBag) {
  Battle().Run()->FireEventNow(pve::ComposeItemClientEvent{MakeRef<pve::ComposeItemBehaviorParam>()});
  m_Player.WaitOpen("PveItemBag");
  m_Player.ExpectVisible("PveItemBag/ComposeObj");
}

// An item that brings the hero back is named on the board for two seconds.
TEST_F(PveItemBagTest, ARevivalByAnItemIsNamedForAWhile) {
  constexpr int kStrawSailor = 1081001;
  Battle().Run()->FireEventNow(pve::ReviveByItemBagClientEvent{kStrawSailor});
  m_Player.ExpectText("PveBattle/Revive/ReviveText", "Straw Sailor brings*");
  m_Player.Advance(2.5f);
  m_Player.ExpectHidden("PveBattle/Revive");
}

}  // namespace velmora

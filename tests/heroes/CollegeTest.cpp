#include <cstdlib>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Strings.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRResearchtree.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroes/college/CollegeTechTreeFormController.h"
#include "heroes/college/CollegeTechUpgradeFormController.h"
#include "messages/College.h"
#include "messages/Common.h"
#include "models/player/UserAttr.h"
#include "models/player/UserCurrency.h"
#include "models/research/CollegeTech.h"
#include "panels/helpers/UIHelper.h"
#include "panels/support/ScreenFixture.h"
#include "pve/screens/support/SentRequests.h"
#include "ui/forms/UIForm.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/heroes/College.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// The first city level: 101 opens 102 to 104, which together open 105.
class CollegeTest : public ScreenFixture {
 protected:
  static constexpr int kFirst = 101;
  static constexpr int kLast = 105;

  void SetUp() override {
    ScreenFixture::SetUp();
    StartOver(1);
  }

  // What the client believes; the server is not asked.
  void StartOver(int group) {
    auto& college = Get<CollegeTech>();
    college.CurResearchGroup = group;
    college.FinishTechState.clear();
    college.NewFinishTechList.clear();
    college.GetQueue(0)->Reset();
  }

  void Research(int techId, int secondsLeft) {
    *Get<CollegeTech>().GetQueue(0) = {0, techId, TimeHelper::ClientTicks() + secondsLeft * kTicksPerSecond, 600};
  }

  static CollegeTechUpgradeFormController& Upgrade() {
    return *UIExtension::GetUIFormByTableId(UIFormId::CollegeTechUpgrade)
                ->ControllerAs<CollegeTechUpgradeFormController>();
  }

  static CollegeTechTreeFormController& Tree() {
    return *UIExtension::GetUIFormByTableId(UIFormId::CollegeTechTree)->ControllerAs<CollegeTechTreeFormController>();
  }

  int ActiveChildren(const std::string& element, const std::string& name = "") {
    int count = 0;
    for (const auto& child : m_Player.Find(element)->Children()) {
      if (!child->ActiveSelf()) continue;
      count += name.empty() || child->FindDescendant(name)->ActiveSelf();
    }
    return count;
  }
};

TEST_F(CollegeTest, TheTreeHangsEachResearchFromOneJunctionAndColoursTheFinishedPaths) {
  Get<CollegeTech>().FinishTechState[kFirst] = true;
  Open(UIFormId::CollegeTechTree);
  const auto& items = Tree().TechItems();
  ASSERT_EQ(items.size(), 5u);
  const auto last = items.at(kLast)->obj->GO()->GetComponent<RectTransform>()->AnchoredPosition();
  EXPECT_EQ(last, Vector2(0, -750));
  // 102 stands in the first column of the second row: a column left of the middle, a row below the margin.
  EXPECT_EQ(items.at(102)->obj->GO()->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(-300, -450));
  // Two junctions: the first forks to three columns, the second joins them. Each side column has a corner.
  EXPECT_EQ(ActiveChildren("CollegeTechTree/LineParent"), 12);
  EXPECT_EQ(ActiveChildren("CollegeTechTree/NodeParent"), 6);
  EXPECT_EQ(ActiveChildren("CollegeTechTree/LineParent", "Line_Yellow"), 6);
  // Three rows fit in the view.
  EXPECT_EQ(m_Player.Find("CollegeTechTree/Content")->GetComponent<RectTransform>()->Height(),
            CollegeTechTreeFormController::ViewPortHeigh);
  EXPECT_EQ(items.at(kFirst)->obj->TechState(), static_cast<int>(CollegeTechTreeFormController::ETechState::Unlock));
  EXPECT_EQ(items.at(102)->obj->TechState(), static_cast<int>(CollegeTechTreeFormController::ETechState::WaitUnlock));
  EXPECT_EQ(items.at(kLast)->obj->TechState(), static_cast<int>(CollegeTechTreeFormController::ETechState::Lock));
}

TEST_F(CollegeTest, AFreeFinishWithoutTheItemLeavesTheEntriesOpenToTaps) {
  Research(kFirst, UIHelper::FreeAccelerationTime() / 2);
  Open(UIFormId::CollegeTechTree);
  const std::string entry = "CollegeTechTree/Content/#3/ClickButton";
  Server("item 2072 0");
  m_Player.Tap(entry);
  EXPECT_EQ(CountSent("NcUseItem"), 0);
  EXPECT_EQ(Tree().repeatClickDefend, 0);

  m_Errors.Allow("No such queue is running");
  Server("item 2072 1");
  m_Player.Tap(entry);
  m_Player.Tap(entry);
  EXPECT_EQ(CountSent("NcUseItem"), 1);
}

// A launch switch "QuickUnlock_<id>" turns a tap on any entry into a request for that research at once; a switch that
// names no research is passed over, and the entry opens as it would without it.
TEST_F(CollegeTest, AQuickUnlockSwitchThatNamesAResearchTakesTheEntrysTap) {
  auto& switches = GameCore::BuiltinData().GameConfig.ForbidList;
  const std::vector<std::string> before = switches;
  const struct Restore {
    std::vector<std::string>& Switches;
    const std::vector<std::string>& Before;
    ~Restore() { Switches = Before; }
  } restore{switches, before};
  switches.push_back("QuickUnlock");
  Open(UIFormId::CollegeTechTree);
  const std::string entry = "CollegeTechTree/Content/#3/ClickButton";
  CountSent(kAnyRequest);
  m_Player.Tap(entry);
  m_Player.WaitOpen("CollegeTechUpgrade");
  EXPECT_EQ(CountSent("NcQuickUnlockTech"), 0);
  m_Player.Tap("CollegeTechUpgrade/close");
  m_Player.WaitClosed("CollegeTechUpgrade");

  // The sandbox serves no such switch; what is asked is what counts here.
  m_Errors.Allow("does not handle Msg.NcQuickUnlockTech");
  switches.push_back("QuickUnlock_104");
  SentRequests sent;
  sent.Listen();
  m_Player.Tap(entry);
  EXPECT_EQ(CountSent("NcQuickUnlockTech"), 1);
  const auto asked = sent.Of<Msg::NcQuickUnlockTech>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].TechId, 104) << "The research that the switch names, whichever entry was tapped.";
  EXPECT_FALSE(IsOpen(UIFormId::CollegeTechUpgrade));
}

// A research that runs into the time that may be skipped for nothing, while its tree is open, turns free just then:
// not before, and without the tree being opened again. A tap then finishes it with the free item.
TEST_F(CollegeTest, AResearchTurnsFreeWhenItsRestFallsUnderTheFreeTime) {
  using State = CollegeTechTreeFormController::ETechState;
  const int free = UIHelper::FreeAccelerationTime();
  ASSERT_GT(free, 0);
  constexpr int kAbove = 10;
  Research(kFirst, free + kAbove);
  Server("item 2072 1");
  Open(UIFormId::CollegeTechTree);
  const auto state = [] { return static_cast<State>(Tree().TechItems().at(kFirst)->obj->TechState()); };
  EXPECT_EQ(state(), State::Unlocking);
  // Some seven seconds later the rest is still above the free time by two or three.
  m_Player.Advance(kAbove - 3);
  EXPECT_EQ(state(), State::Unlocking);
  // Past it by two or three seconds.
  m_Player.Advance(5);
  EXPECT_EQ(state(), State::Free);

  m_Errors.Allow("No such queue is running");
  m_Player.Tap("CollegeTechTree/Content/#3/ClickButton");
  EXPECT_EQ(CountSent("NcUseItem"), 1);
}

// The countdown on a running research's entry offers to finish it at once for diamonds, and the request names it:
// the first queue's research too, which is the queue that a first research takes.
TEST_F(CollegeTest, ARunningResearchFinishedAtOnceFromItsEntryIsAskedFor) {
  Research(kFirst, 600);
  Server("money MtDiamond 5000");
  Open(UIFormId::CollegeTechTree);
  m_Player.Tap("CollegeTechTree/Content/#3/cdSlider");
  m_Player.WaitOpen("SpeedUpCommon");
  CountSent(kAnyRequest);
  // What the client believes runs in no queue of the server's, which refuses it; what is asked is what counts here.
  m_Player.Tap("SpeedUpCommon/=Finish Now/../../Buy_Btn");
  EXPECT_EQ(CountSent("NcImmediatelyUpgradeTechnology"), 1);
}

// A tree taller than its view opens at the research under way, its row in the middle of the view. The first level's
// tree, stretched: 101 in the first row, 102 to 104 in the fifth and 105 in the eighth, so that the content is
// 7 × 300 + 300 = 2400 high and may scroll 2400 − 1397 = 1003.
TEST_F(CollegeTest, ATallTreeOpensWithTheResearchUnderWayInTheMiddleOfTheView) {
  std::string tree;
  for (const auto& line : Split(SampleTable("researchtree.txt"), '\n')) {
    if (line.empty()) continue;
    const auto cells = Split(line, '\t');
    const int id = std::atoi(cells[0].c_str());
    if (id < 102 || id > kLast) {
      tree += line + "\n";
      continue;
    }
    auto moved = cells;
    moved[3] = id == kLast ? "8,2" : Format("5,{0}", id - 101);
    for (size_t i = 0; i < moved.size(); ++i) tree += (i ? "\t" : "") + moved[i];
    tree += "\n";
  }
  SetTable<DRResearchtree>(tree);
  Research(103, 600);
  Open(UIFormId::CollegeTechTree);
  // The fifth row stands 4 × 300 + 150 below the top; half the view above it puts it in the middle.
  EXPECT_FLOAT_EQ(m_Player.Find("CollegeTechTree/Content")->GetComponent<RectTransform>()->AnchoredPosition().y,
                  4 * 300 + 150 - CollegeTechTreeFormController::ViewPortHeigh / 2);
}

TEST_F(CollegeTest, APageThatTurnsEndsWithItsEffectAndNeverOnAClosedTree) {
  Open(UIFormId::CollegeTechTree);
  const auto pages = m_Player.Find("CollegeTechTree/CollegeTechTree");
  const Ref<CollegeTechTreeFormController> closed =
      UIExtension::GetUIFormByTableId(UIFormId::CollegeTechTree)->ControllerAs<CollegeTechTreeFormController>();
  Get<CollegeTech>().CurResearchGroup = 2;
  CollegeTech::EASyncTechnologyState::Fire();
  m_Player.Advance(0.5f);
  EXPECT_EQ(pages->ChildCount(), 1);
  m_Player.Tap("CollegeTechTree/ReturnBtn");
  m_Player.Advance(4);
  EXPECT_EQ(closed->CurrentGroup, 1);
  EXPECT_EQ(pages->ChildCount(), 0);

  // Opened again, it builds the new level at once; a later turn plays out and leaves nothing behind.
  Open(UIFormId::CollegeTechTree);
  EXPECT_EQ(Tree().CurrentGroup, 2);
  for (int turn = 3; turn <= 4; ++turn) {
    Get<CollegeTech>().CurResearchGroup = turn;
    CollegeTech::EASyncTechnologyState::Fire();
    m_Player.Advance(1.5f);
    EXPECT_EQ(Tree().CurrentGroup, turn);
    EXPECT_LE(pages->ChildCount(), 1);
    m_Player.Advance(2);
    EXPECT_EQ(pages->ChildCount(), 0);
  }
}

TEST_F(CollegeTest, AShortfallIsPricedFromTheTablesAmountAndRefusesTheQueue) {
  Server("money MtFish 0");
  Open(UIFormId::CollegeTechUpgrade, TechUpgradeParam{.Id = kFirst});
  m_Player.ExpectVisible("CollegeTechUpgrade/fish/GoTo_Btn");
  m_Player.ExpectHidden("CollegeTechUpgrade/wood/GoTo_Btn");
  // The research takes five seconds, under a minute at any speed-up, at one diamond a minute; and a hundred fish at
  // two hundred to the diamond.
  m_Player.ExpectText("CollegeTechUpgrade/coin", "2");
  m_Player.Tap("CollegeTechUpgrade/upgrade");
  m_Player.ExpectText("Toast/Text", "The requirements of this research aren't met.");
  EXPECT_EQ(CountSent("NcTechnologyUpgrade"), 0);
  EXPECT_TRUE(IsOpen(UIFormId::CollegeTechUpgrade));

  // A prerequisite that is missing refuses both.
  m_Player.Tap("CollegeTechUpgrade/close");
  Open(UIFormId::CollegeTechUpgrade, TechUpgradeParam{.Id = kLast});
  EXPECT_EQ(ActiveChildren("CollegeTechUpgrade/tech/.."), 3);
  m_Player.Tap("CollegeTechUpgrade/upgradenow");
  EXPECT_EQ(CountSent("NcTechnologyUpgrade"), 0);
}

// A research's power counts the attribute levels it opens: a first level whole, and a later level by what it adds to
// the level before. Neither research here has attributes of its own.
TEST_F(CollegeTest, APowerCountsAFirstLevelWholeAndALaterOneByWhatItAdds) {
  struct Case {
    int Research;
    const char* Power;
  };
  // 102 opens the fish output's first level (50); 302 the fleet queues' second level (100, against 50 before it).
  for (const Case& c : {Case{102, "Power +50"}, Case{302, "Power +50"}}) {
    SCOPED_TRACE(c.Research);
    Open(UIFormId::CollegeTechUpgrade, TechUpgradeParam{.Id = c.Research});
    m_Player.ExpectText("CollegeTechUpgrade/totalDes", c.Power);
    m_Player.Tap("CollegeTechUpgrade/close");
    m_Player.Advance(1);
  }
}

// The finger that points out a research is drawn above the tree, whose cells are drawn at the form's own depth: the
// ring and the finger both, however they were ordered in their own picture.
TEST_F(CollegeTest, TheFingerThatPointsOutAResearchIsDrawnAboveTheTree) {
  Open(UIFormId::CollegeTechTree);
  CollegeTechTreeFormController::EAGuideTouchTechEntry::Fire({.techId = kFirst});
  m_Player.Advance(0.5f);
  const int tree =
      UIExtension::GetUIFormByTableId(UIFormId::CollegeTechTree)->Object()->GetComponent<Canvas>()->SortingOrder();
  const auto renderers = m_Player.Find("CollegeTechTree/EFF_zhiyin")->GetComponentsInChildren<Renderer>();
  ASSERT_EQ(renderers.size(), 2u);
  for (const auto& renderer : renderers) EXPECT_GT(renderer->SortingOrder(), tree);
}

TEST_F(CollegeTest, AMissingPrerequisiteLeadsBackToItsPlaceInTheTree) {
  Open(UIFormId::CollegeTechTree);
  const int before = m_Player.Find("CollegeTechTree/Content")->ChildCount();
  Tree().GuideOpenTechUpgrade(kLast);
  m_Player.WaitOpen("CollegeTechUpgrade");
  m_Player.Tap("CollegeTechUpgrade/tech/../#2/GoTo_Btn");
  m_Player.WaitClosed("CollegeTechUpgrade");
  m_Player.Advance(0.5f);
  EXPECT_EQ(m_Player.Find("CollegeTechTree/Content")->ChildCount(), before + 1);
  // Any tap on an entry takes the pointer away again.
  m_Player.Tap("CollegeTechTree/Content/#3/ClickButton");
  m_Player.Advance(0.5f);
  EXPECT_EQ(m_Player.Find("CollegeTechTree/Content")->ChildCount(), before);
}

// A research's time is its row's, written as a clock; with the captain's research speed it is so much shorter. The
// one under way counts down in its form, and the tutorial's copy shows the seconds that its step says are gone.
TEST_F(CollegeTest, AResearchShowsItsRowsTimeAndCountsDownWhileItRuns) {
  constexpr int kLong = 405;
  StartOver(4);
  const auto row = TableMgr::GetDataRow<DRResearchtree>(kLong);
  ASSERT_GE(row->ResearchTime, 60);
  const auto clock = [](int seconds) {
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
  };
  Open(UIFormId::CollegeTechUpgrade, TechUpgradeParam{.Id = kLong});
  m_Player.ExpectText("CollegeTechUpgrade/time", "Research time: " + clock(row->ResearchTime));
  const int faster = static_cast<int>(static_cast<float>(row->ResearchTime) / Get<UserAttr>().GetTechnologySpeedup());
  m_Player.ExpectText("CollegeTechUpgrade/curTime", "With your bonuses: " + clock(faster));
  m_Player.Tap("CollegeTechUpgrade/close");
  m_Player.WaitClosed("CollegeTechUpgrade");

  constexpr int kLeft = 300;
  Research(kLong, kLeft);
  Open(UIFormId::CollegeTechUpgrade, TechUpgradeParam{.Id = kLong});
  const auto left = [this] {
    const std::string shown = TextOf(m_Player.Find("CollegeTechUpgrade/cdText"));
    return shown.size() == 8
               ? std::stoi(shown.substr(0, 2)) * 3600 + std::stoi(shown.substr(3, 2)) * 60 + std::stoi(shown.substr(6))
               : -1;
  };
  const int first = left();
  EXPECT_GE(first, kLeft - 1);
  EXPECT_LE(first, kLeft);
  m_Player.Advance(5);
  // Within a second: the view ticks whole seconds on frames of their own.
  EXPECT_NEAR(left(), first - 5, 1);

  constexpr int kGone = 60;
  Upgrade().OnGuideEnter(Format("Guide_TechUpgrade_{0}_{1}", kLong, kGone));
  m_Player.ExpectText("CollegeTechUpgrade/cdText", clock(row->ResearchTime - kGone));
}

// A special item that the bag lacks is priced in diamonds with the rest, so many for each one missing; held, only the
// time is paid for. The veteran holds every resource that the research takes.
TEST_F(CollegeTest, AMissingSpecialItemIsPricedInDiamondsWithTheTime) {
  constexpr int kRefit = 507;
  StartOver(5);
  const auto row = TableMgr::GetDataRow<DRResearchtree>(kRefit);
  ASSERT_GT(row->NeedPropNum, 0);
  const int seconds = static_cast<int>(static_cast<float>(row->ResearchTime) / Get<UserAttr>().GetTechnologySpeedup());
  const int forTime = (seconds + 59) / 60 * GetIntConst(TableConst::SpeedUpDiamonds);
  const int perItem = GetIntConst(TableConst::ResearchItemConversionResource);

  Server(Format("item {0} 0", row->SpecialPropID));
  Open(UIFormId::CollegeTechUpgrade, TechUpgradeParam{.Id = kRefit});
  m_Player.ExpectText("CollegeTechUpgrade/coin", std::to_string(forTime + row->NeedPropNum * perItem));
  m_Player.Tap("CollegeTechUpgrade/close");
  m_Player.WaitClosed("CollegeTechUpgrade");

  Server(Format("item {0} {1}", row->SpecialPropID, row->NeedPropNum));
  Open(UIFormId::CollegeTechUpgrade, TechUpgradeParam{.Id = kRefit});
  m_Player.ExpectText("CollegeTechUpgrade/coin", std::to_string(forTime));
}

// The veteran's research bonuses: an eighth off the four resources (PA_ResearchResourceRate 125), taken up, and a
// tenth more speed (PA_ResearchSpeedUp 100 from his research). Research 405 asks 5600 fish, 5600 wood and 1400
// stone for 560 s, so the form asks 4900, 4900 and 1225 for 509 s (560 / 1.1 = 509.09); the server takes that and
// runs the research for as long.
TEST_F(CollegeTest, TheVeteransResearchBonusesCutThePriceAndTheTimeAlikeOnBothSides) {
  constexpr int kLong = 405;
  Server("college 4 401 402 403 404");
  m_Player.Advance(1);
  StartOver(4);
  for (const int done : {401, 402, 403, 404}) Get<CollegeTech>().FinishTechState[done] = true;
  using enum Msg::EMoneyType;
  const auto held = [this](Msg::EMoneyType money) { return Get<UserCurrency>().GetCurrenciesValue(money); };
  const int64_t fish = held(MtFish);
  const int64_t wood = held(MtWood);
  const int64_t stone = held(MtStone);
  Open(UIFormId::CollegeTechUpgrade, TechUpgradeParam{.Id = kLong});
  m_Player.ExpectText("CollegeTechUpgrade/fish/Num_Txt", "*/4900");
  m_Player.ExpectText("CollegeTechUpgrade/wood/Num_Txt", "*/4900");
  m_Player.ExpectText("CollegeTechUpgrade/stone/Num_Txt", "*/1225");
  m_Player.ExpectText("CollegeTechUpgrade/curTime", "With your bonuses: 00:08:29");
  m_Player.Tap("CollegeTechUpgrade/upgrade");
  m_Player.Advance(1);
  EXPECT_EQ(held(MtFish), fish - 4900);
  EXPECT_EQ(held(MtWood), wood - 4900);
  EXPECT_EQ(held(MtStone), stone - 1225);
  const auto running = Get<CollegeTech>().GetQueue(0);
  ASSERT_TRUE(running);
  EXPECT_EQ(running->TotalTime, 509);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

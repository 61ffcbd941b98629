#include <algorithm>
#include <string>

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "data/TableMgr.h"
#include "data/rows/DRGuidegroup.h"
#include "data/rows/DRGuidestep.h"
#include "data/rows/DRTriggergroup.h"
#include "data/support/TestTables.h"
#include "drive/Elements.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "messages/Item.h"
#include "models/player/UserGuide.h"
#include "models/research/CollegeTech.h"
#include "models/shop/LuckDrawModel.h"
#include "panels/HudEvents.h"
#include "panels/guide/GuideShared.h"
#include "panels/params/SpeedUpParameters.h"
#include "panels/support/ScreenFixture.h"
#include "platform/Analytics.h"
#include "tutorial/CollegeTechGuideHelper.h"
#include "ui/UIComponent.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/Tutorial.h"
#include "ui/ids/city/Hud.h"
#include "ui/ids/economy/Draw.h"
#include "ui/ids/economy/Items.h"
#include "ui/ids/economy/Speedup.h"
#include "ui/ids/heroes/Heroes.h"
#include "ui/ids/ui/DialogsShared.h"
#include "ui/ids/world/March.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// Step 11 points at a button, 12 ends at any touch, 13 waits for its form, 14 and 15 are on the main screen, 16
// points at its heroes and 17 names the main screen by a longer part of its path. The bubbles of 18 to 21 stand where
// their arrows cannot point at the target without help: 18 on Set Sail in the corner, 19 beside it, 20 in the middle
// of the screen and 21, which has no finger, on the heroes' button.
// 22 puts the finger and its rings on the wide button of the call to arms.
constexpr std::string_view kSteps =
    "#Id\tTriggerView\tGuideType\tAnyTouchFinish\tTouchSound\tTouchEvent\tTouchEffectType\tTipspos\tTipsContent\tTipsAr"
    "rowType\n"
    "11\tSpeedUpCommon\t2\t0\t\ttouch_SpeedUpCommon_item1\t1\ttouch_SpeedUpCommon_free1\tSpeedUpAdventureHint\t2\n"
    "12\tSpeedUpCommon\t2\t1\n"
    "13\tSpeedUpCommon\t4\t0\n"
    "14\tSLGMain\t2\t1\tnot-a-number\n"
    "15\tSLGMain\t2\t1\n"
    "16\tSLGMain\t2\t0\t\ttouch_SLGMain_hero\t1\n"
    "17\tUIForms/SLGMain\t2\t1\n"
    "18\tSLGMain\t2\t1\t\ttouch_SLGMain_sea\t1\ttouch_SLGMain_sea\tSpeedUpAdventureHint\t2\n"
    "19\tSLGMain\t2\t1\t\ttouch_SLGMain_sea\t1\ttips_SLGMain_sea\tSpeedUpAdventureHint\t4\n"
    "20\tSLGMain\t2\t1\t\ttouch_SLGMain_hero\t1\ttips_SLGMain_middle\tSpeedUpAdventureHint\t2\n"
    "21\tSLGMain\t2\t1\t\t\t0\ttouch_SLGMain_hero\tSpeedUpAdventureHint\t1\n"
    "22\tUIGuideAttack\t2\t0\t\ttouch_monster_attack\t1\n";

class GuideTest : public ScreenFixture {
 protected:
  using ScreenFixture::ScreenFixture;

  void TearDown() override {
    ScreenFixture::TearDown();
    UI().ResetGuide();
    UI().CloseAllLoadedUIForms();
    TableMgr::SetDataTableManager(m_ClientTables);
  }

  // Rows of Id, Steps and FinishAtSteps, and more steps in the columns of kSteps. None of the groups is finished.
  void UseGroups(const std::string& rows, const std::string& moreSteps = "") {
    GameCore::BuiltinData().GameConfig.ForbidList.clear();
    m_ClientTables = TableMgr::GetDataTableManager();
    m_Tables.emplace(TestTables::Sample);
    m_Tables->Set<DRGuidestep>(std::string(kSteps) + moreSteps);
    m_Tables->Set<DRGuidegroup>("#Id\tSteps\tFinishAtSteps\n" + rows);
    Server("push Msg.NsSyncGuide curFinishGuideGroup: 0");
  }

  void OpenGuidedForm() {
    Open(UIFormId::SpeedUpCommon, SpeedUpParameters{Msg::ESpeedUpTypeEnum::SuTechnology, "Research", 1, 9000, 9000});
  }

  // The call to arms under its one step, whose finger points at the wide button, laid out.
  void OpenWideButtonStep() {
    UseGroups("22\t22\t22");
    Open(UIFormId::UIGuideAttack);
    m_Player.WaitOpen("GuideStep");
    m_Player.Advance(0.5f);
  }

  Rect ScreenRectOf(const std::string& element) {
    return m_Player.Find(element)->GetComponent<RectTransform>()->ScreenRect();
  }

  // The outer ring at its largest: 150 units across, grown by 1.4.
  Rect OuterRing() { return SquareOf("GuideStep/TouchEffect1", 1.4f * 150); }

  // The finger's picture, as a square of its own side round its middle: turned, its box on the screen grows round the
  // corners, which the picture leaves empty.
  Rect Hand() { return SquareOf("GuideStep/TouchEffect1/Hand", 150); }

  // A square of this many units across round the middle of the element.
  Rect SquareOf(const std::string& element, float units) {
    const auto box = m_Player.Find("GuideStep/TouchRoot")->GetComponent<RectTransform>();
    const float across = units * ScreenRectOf("GuideStep/TouchRoot").width / box->Size().x;
    const Vector2 middle = ScreenRectOf(element).Center();
    return Rect::FromMinMax(middle - across * 0.5f, middle + across * 0.5f);
  }

  void TouchAnywhere() { m_Player.Tap("GuideStep/RootButton"); }
  void ExpectTheHandOnTheBarsButtonsToHideNoLabel();
  static UIComponent& UI() { return HotfixMain::UI(); }

  Ptr<const DataTableSet> m_ClientTables;
  std::optional<TestTables> m_Tables;
};

TEST_F(GuideTest, EachKindOfStepEndsInItsOwnWayAndTheGroupIsReportedOnce) {
  UseGroups("11\t11;12;13\t12");
  OpenGuidedForm();
  EXPECT_TRUE(UI().IsGuiding());
  EXPECT_LT(glm::distance(ScreenRectOf("GuideStep/TouchButton").Center(),
                          ScreenRectOf("SpeedUpCommon/touch_SpeedUpCommon_item1").Center()),
            1);
  Shot("guide-step");
  m_Player.TapAt({60, 60});
  m_Player.Tap("GuideStep/TouchButton");
  // The form has acted on the touch, under the mask of the next step.
  ASSERT_TRUE(m_Player.Find("SpeedUpCommon/UseItem_GreenBtn"));
  EXPECT_TRUE(drive::IsVisible(*m_Player.Find("SpeedUpCommon/UseItem_GreenBtn")));
  EXPECT_EQ(CountSent("NcGuideFinishRequest"), 0);

  const auto completions = [] {
    return std::ranges::count(Analytics::Recorded(), std::string("tutorial_completion"), &Analytics::Event::Name);
  };
  const auto completedBefore = completions();
  TouchAnywhere();
  EXPECT_EQ(CountSent("NcGuideFinishRequest"), 1);
  // Only the end of the very first group counts as the tutorial completed.
  EXPECT_EQ(completions(), completedBefore);
  TouchAnywhere();
  EXPECT_TRUE(UI().IsGuiding());
  EAStepFinish::Fire();
  m_Player.WaitClosed("GuideStep");
  EXPECT_FALSE(UI().IsGuiding());
  // The last group has taken the mask down.
  m_Player.Tap("SpeedUpCommon/Close_Btn");
}

TEST_F(GuideTest, AStepOnTheMainScreenPointsAtTheControlThatItsTouchStandsFor) {
  UseGroups("1\t12;16\t16");
  OpenGuidedForm();
  TouchAnywhere();
  UIExtension::CloseUIForm(UIFormId::SpeedUpCommon);
  m_Player.WaitOpen("GuideStep");
  m_Player.Advance(0.5f);
  // The touch takes the whole button and the rings on the top of its disc, where the player taps.
  const Rect touch = ScreenRectOf("GuideStep/TouchButton");
  EXPECT_TRUE(drive::LiesWithin(ScreenRectOf("SLGMain/Hero"), touch));
  EXPECT_TRUE(touch.Contains(ScreenRectOf("GuideStep/TouchEffect1").Center()));
  m_Player.Tap("GuideStep/TouchButton");
  m_Player.WaitClosed("GuideStep");
  EXPECT_FALSE(UI().IsGuiding());
}

// A bubble stays on the screen with its arrow, and the arrow slides along its edge, short of the corners, to stand over
// the centre of what the step points at: the control that the finger touches or, without a finger, where the bubble
// would have been. A bubble with a finger keeps off what the finger touches.
TEST_F(GuideTest, ABubbleMovedToStayOnTheScreenOrToReachItsTargetPointsItsArrowAtTheTarget) {
  struct Case {
    int Step;
    std::string Arrow, Target;
    Axis Along;
  };
  const Case cases[] = {{18, "BottomArrow", "SLGMain/OutCity", kHorizontal},
                        {19, "RightArrow", "SLGMain/OutCity", kVertical},
                        {20, "BottomArrow", "SLGMain/Hero", kHorizontal},
                        {21, "TopArrow", "SLGMain/Hero", kHorizontal}};
  // Each group starts as soon as the one before it ends, on the same screen.
  UseGroups("18\t18\t18\n19\t19\t19\n20\t20\t20\n21\t21\t21");
  auto& main = UIExtension::GetUIFormByTableId(UIFormId::SLGMain)->Controller();
  UI().CheckGuide(main.Form().UIFormAssetName(), dynamic_cast<IGuideBase&>(main), GuideRequestType::UIOnBack);
  for (const auto& [step, arrowKey, target, along] : cases) {
    SCOPED_TRACE(step);
    m_Player.WaitOpen("GuideStep");
    m_Player.Advance(0.5f);
    ASSERT_EQ(Get<UserGuide>().CurRunningGuideGroup, step);
    const Rect screen = ScreenRectOf("GuideStep/RootButton");
    const Rect bubble = ScreenRectOf("GuideStep/TipsBg");
    const Rect arrow = ScreenRectOf("GuideStep/" + arrowKey);
    for (const Rect& shown : {bubble, arrow}) EXPECT_EQ(screen.Intersection(shown), shown);
    EXPECT_NEAR(arrow.Center()[along], ScreenRectOf(target).Center()[along], 1);
    EXPECT_GE(arrow.Min()[along], bubble.Min()[along]);
    EXPECT_LE(arrow.Max()[along], bubble.Max()[along]);
    // Where a finger shows what to tap, the bubble steps off it when the screen has room: 18 is set on it.
    if (step != 21) {
      EXPECT_FALSE(bubble.Overlaps(ScreenRectOf(target))) << "the bubble covers " << target;
    }
    // 19 covers nothing where its step sets it, beside Set Sail, and stays there.
    if (step == 19) {
      EXPECT_LT(glm::distance(bubble.Center(), ScreenRectOf("SLGMain/tips_SLGMain_sea").Center()), 1);
    }
    if (step == 18) Shot("guide-step-clamped");
    TouchAnywhere();
  }
  m_Player.WaitClosed("GuideStep");
}

// The first research ends while the bubble that leads to the dungeon's pier stands, and its toast leaves the bubble
// readable.
TEST_F(GuideTest, TheToastOfTheFirstResearchLeavesTheLandingBubbleClear) {
  const auto landing = TableMgr::GetDataRow<DRGuidestep>(1001);
  ASSERT_TRUE(landing);
  UseGroups("23\t23\t23", Format("23\tSLGMain\t2\t1\t\t\t0\t{0}\tGuide_Dungeon\t0\n", landing->Tipspos));
  auto& main = UIExtension::GetUIFormByTableId(UIFormId::SLGMain)->Controller();
  UI().CheckGuide(main.Form().UIFormAssetName(), dynamic_cast<IGuideBase&>(main), GuideRequestType::UIOnBack);
  m_Player.WaitOpen("GuideStep");
  ErrorCodeManager::ShowLocalizedMessage("ResearchName20", "Muster Roll");
  m_Player.ExpectText("Toast/Text", "Research complete: Muster Roll");
  EXPECT_FALSE(ScreenRectOf("GuideStep/TipsBg").Overlaps(ScreenRectOf("Toast"))) << "the toast covers the bubble";
  TouchAnywhere();
  m_Player.WaitClosed("GuideStep");
}

// A button of the bar stands lower than its box, and the bubbles that lead to the heroes and to the tavern point their
// arrows onto the button itself, not at the gap below the chat line.
TEST_F(GuideTest, TheBarsBubblesPointOntoTheirButtons) {
  const std::pair<int, std::string> cases[] = {{605, "SLGMain/Hero"}, {801, "SLGMain/BtnLuckDraw"}};
  std::string steps;
  for (int id = 23; const auto& [step, button] : cases) {
    const auto row = TableMgr::GetDataRow<DRGuidestep>(step);
    ASSERT_TRUE(row);
    // Ended by any touch, so that the touch opens nothing over the main screen.
    steps += Format("{0}\tSLGMain\t2\t1\t\t{1}\t1\t{2}\tGuide_Heroes\t{3}\n", id++, row->TouchEvent, row->Tipspos,
                    row->TipsArrowType);
  }
  UseGroups("23\t23\t23\n24\t24\t24", steps);
  auto& main = UIExtension::GetUIFormByTableId(UIFormId::SLGMain)->Controller();
  UI().CheckGuide(main.Form().UIFormAssetName(), dynamic_cast<IGuideBase&>(main), GuideRequestType::UIOnBack);
  for (const auto& [step, button] : cases) {
    SCOPED_TRACE(step);
    m_Player.WaitOpen("GuideStep");
    m_Player.Advance(0.5f);
    const Rect arrow = ScreenRectOf("GuideStep/BottomArrow");
    const Rect disc = ScreenRectOf(button + "/Disc");
    // Screen rectangles count upwards, so the tip of an arrow that points down is its lowest edge.
    EXPECT_LT(arrow.Min().y, disc.Max().y - arrow.height / 4) << "the arrow's tip stops short of the button";
    EXPECT_GT(arrow.Min().y, disc.Center().y);
    EXPECT_NEAR(arrow.Center().x, disc.Center().x, 1);
    EXPECT_FALSE(ScreenRectOf("GuideStep/TipsBg").Overlaps(ScreenRectOf(button))) << "the bubble covers the button";
    TouchAnywhere();
  }
  m_Player.WaitClosed("GuideStep");
}

// The hand hangs down from the fingertip, where a round button of the bar has its label, so it turns away from the
// labels of the bar and from the bubble, and stays on the screen. The rings stand on the button's disc, clear of its
// neighbours' labels.
void GuideTest::ExpectTheHandOnTheBarsButtonsToHideNoLabel() {
  const std::string labels[] = {"SLGMain/Hero/=Heroes", "SLGMain/BtnLuckDraw/=Tavern", "SLGMain/=Bag"};
  std::string steps;
  for (int id = 23; const int step : {605, 801}) {
    const auto row = TableMgr::GetDataRow<DRGuidestep>(step);
    ASSERT_TRUE(row);
    steps += Format("{0}\tSLGMain\t2\t1\t\t{1}\t1\t{2}\tGuide_Heroes\t{3}\n", id++, row->TouchEvent, row->Tipspos,
                    row->TipsArrowType);
  }
  UseGroups("23\t23\t23\n24\t24\t24", steps);
  auto& main = UIExtension::GetUIFormByTableId(UIFormId::SLGMain)->Controller();
  UI().CheckGuide(main.Form().UIFormAssetName(), dynamic_cast<IGuideBase&>(main), GuideRequestType::UIOnBack);
  for (const auto& [button, own] : {std::pair("Heroes", labels[0]), std::pair("Tavern", labels[1])}) {
    SCOPED_TRACE(button);
    m_Player.WaitOpen("GuideStep");
    m_Player.Advance(0.5f);
    const std::string control = own.substr(0, own.rfind('/'));
    EXPECT_TRUE(ScreenRectOf(control + "/Disc").Contains(OuterRing().Center())) << "the rings stand off the disc";
    // Through one whole sway of the hand.
    for (int moment = 0; moment < 4; ++moment, m_Player.Advance(0.25f)) {
      const Rect hand = Hand();
      const Rect ring = OuterRing();
      for (const auto& label : labels) {
        EXPECT_FALSE(hand.Overlaps(ScreenRectOf(label))) << "the hand covers " << label;
        // The rings are round. At their largest they reach the button's own label below its disc.
        if (label == own) continue;
        const Rect box = ScreenRectOf(label);
        const Vector2 nearest = glm::clamp(ring.Center(), box.Min(), box.Max());
        EXPECT_GT(glm::distance(nearest, ring.Center()), ring.width * 0.5f) << "the rings cover " << label;
      }
      EXPECT_FALSE(hand.Overlaps(ScreenRectOf("GuideStep/TipsText"))) << "the hand covers the bubble's words";
      EXPECT_TRUE(drive::LiesWithin(hand, ScreenRectOf("GuideStep/RootButton"))) << "the hand leaves the screen";
    }
    Shot(std::string("guide-hand-") + button);
    TouchAnywhere();
    // The touch opens what the button would have: the next step is the bar's again.
    UIExtension::CloseAllUiFormWithOutMain();
  }
  m_Player.WaitClosed("GuideStep");
}

TEST_F(GuideTest, TheHandOnABarsButtonHidesNoLabelOfTheBar) { ExpectTheHandOnTheBarsButtonsToHideNoLabel(); }

// A page's back arrow stands just before its title, and the hand that hangs from it keeps off the title's words, which
// are only the start of the title's wide box.
TEST_F(GuideTest, TheHandOnABackArrowLeavesThePagesTitleReadable) {
  UseGroups("25\t25\t25", "25\tLuckDraw\t2\t1\t\ttouch_LuckDraw_close\t1\n");
  const auto& draws = ModelManager::Get<LuckDrawModel>().LuckDrawInfos();
  ASSERT_FALSE(draws.empty());
  Open(UIFormId::LuckDraw, draws.front());
  m_Player.WaitOpen("GuideStep");
  m_Player.Advance(0.5f);
  const auto title = m_Player.Find("LuckDraw/=At the Bar")->GetComponent<Text>();
  const auto box = title->Object().GetComponent<RectTransform>();
  const Rect seen = box->ScreenRect();
  const Rect words{seen.x, seen.y, title->PreferredWidth() * seen.width / box->Size().x, seen.height};
  for (int moment = 0; moment < 4; ++moment, m_Player.Advance(0.25f)) {
    EXPECT_FALSE(Hand().Overlaps(words)) << "the hand covers the title";
  }
  Shot("guide-hand-back-arrow");
  TouchAnywhere();
  m_Player.WaitClosed("GuideStep");
}

// The hero list's back button stands in the top-left corner, with the title to its right and the first card below it:
// the hand may lie over a part of the long title, but not over the whole of the card's short level.
TEST_F(GuideTest, TheHandOnABackButtonInTheCornerLeavesTheFirstCardsLevelReadable) {
  UseGroups("25\t25\t25", "25\tHeroList\t2\t1\t\ttouch_HeroList_close\t1\n");
  Open(UIFormId::HeroList);
  m_Player.WaitOpen("GuideStep");
  m_Player.Advance(0.5f);
  const auto level = m_Player.Find("HeroList/Grid/#1/LabLv")->GetComponent<Text>();
  ASSERT_FALSE(level->GetText().empty());
  const auto box = level->Object().GetComponent<RectTransform>();
  const Rect seen = box->ScreenRect();
  const float scale = seen.width / box->Size().x;
  for (int moment = 0; moment < 4; ++moment, m_Player.Advance(0.25f)) {
    for (const auto& line : level->Layout().Lines()) {
      const Rect ink{seen.x + line.Left * scale, seen.Max().y - (line.Top + line.Height) * scale, line.Width * scale,
                     line.Height * scale};
      EXPECT_FALSE(Hand().Overlaps(ink)) << "the hand covers " << level->GetText();
    }
    EXPECT_TRUE(Hand().Overlaps(ScreenRectOf("GuideStep/RootButton"))) << "the hand is off the screen";
  }
  Shot("guide-hand-corner");
  TouchAnywhere();
  m_Player.WaitClosed("GuideStep");
}

// A step of the kind that shows a picture, which the tutorial's own groups do not use: the picture stands over the
// screen until its close control ends the step.
TEST_F(GuideTest, APictureStepShowsItsPictureUntilItsCloseControlEndsIt) {
  UseGroups("26\t26\t26");
  m_Tables->Set<DRGuidestep>(
      "#Id\tTriggerView\tGuideType\tAnyTouchFinish\tPicShowName\n26\tSpeedUpCommon\t3\t0\tHero23\n");
  OpenGuidedForm();
  m_Player.WaitOpen("GuideStep");
  m_Player.ExpectPicture("GuideStep/ExShowImage", "*ErectDrawing/Hero23*");
  // A touch beside the picture does not end the step.
  m_Player.TapAt({60, 60});
  m_Player.ExpectVisible("GuideStep/ExShowImage");
  m_Player.Tap("GuideStep/ExCloseBtn");
  m_Player.WaitClosed("GuideStep");
  UIExtension::CloseUIForm(UIFormId::SpeedUpCommon);
}

// The rings round the finger would hide a wide button's label, so they stand on the button's end beyond it, inside
// the button's edges; the whole button takes the touch.
TEST_F(GuideTest, AFingerOnAWideButtonStandsOnItBesideItsLabelAndTheWholeButtonTakesTheTouch) {
  OpenWideButtonStep();
  const Rect button = ScreenRectOf("UIGuideAttack/AttackButton");
  EXPECT_TRUE(drive::LiesWithin(button, ScreenRectOf("GuideStep/TouchButton")));
  const Vector2 rings = OuterRing().Center();
  const float rim = button.height * 0.1f;
  EXPECT_TRUE(Rect::FromMinMax(button.Min() + rim, button.Max() - rim).Contains(rings)) << "the rings stand off it";
  EXPECT_GT(rings.x, ScreenRectOf("UIGuideAttack/=Attack!").Max().x) << "the rings stand on the label";
  Shot("guide-wide-button");
  m_Player.Tap("GuideStep/TouchButton");
  m_Player.WaitClosed("UIGuideAttack");
}

// In a window of a laptop's shape a unit of the interface is not a pixel, and the finger's box must still grow from the
// control's size on the screen to the whole of it.
class GuideInAWideWindowTest : public GuideTest {
 protected:
  GuideInAWideWindowTest() : GuideTest(drive::kLayoutShapes[3]) {}
};

// Where a unit is not a pixel, the words the hand keeps off are still measured where the screen shows them.
TEST_F(GuideInAWideWindowTest, TheHandOnABarsButtonHidesNoLabelOfTheBar) {
  ExpectTheHandOnTheBarsButtonsToHideNoLabel();
}

TEST_F(GuideInAWideWindowTest, TheWholeWideButtonTakesTheTouch) {
  OpenWideButtonStep();
  const Rect button = ScreenRectOf("UIGuideAttack/AttackButton");
  // Within a pixel: the box is the button's own width, scaled there and back.
  const Rect touch = ScreenRectOf("GuideStep/TouchButton");
  EXPECT_TRUE(drive::LiesWithin(button, Rect::FromMinMax(touch.Min() - 1.0f, touch.Max() + 1.0f)))
      << "the box " << touch.x << "," << touch.y << " " << touch.width << "x" << touch.height << " leaves out part of "
      << button.x << "," << button.y << " " << button.width << "x" << button.height;
  m_Player.Tap("GuideStep/TouchButton");
  m_Player.WaitClosed("UIGuideAttack");
}

TEST_F(GuideTest, AGroupBreaksOffOnTheWrongFormOrAMissingStepAndIsNotReported) {
  m_Errors.Allow("config error for guide group 1 step 99");
  UseGroups("1\t12;99\t99");
  OpenGuidedForm();
  TouchAnywhere();
  EXPECT_FALSE(UI().IsGuiding());

  UIExtension::CloseUIForm(UIFormId::SpeedUpCommon);
  m_Tables->Set<DRGuidegroup>("#Id\tSteps\tFinishAtSteps\n1\t12;13\t13");
  OpenGuidedForm();
  EXPECT_EQ(Get<UserGuide>().CurRunningGuideGroup, 1);
  UIExtension::CloseUIForm(UIFormId::SpeedUpCommon);
  m_Player.WaitClosed("GuideStep");
  EXPECT_FALSE(UI().IsGuiding());
  EXPECT_EQ(CountSent("NcGuideFinishRequest"), 0);
}

TEST_F(GuideTest, TheNextGroupStartsAtOnceEvenAfterABadSound) {
  UseGroups("1\t12;14\t14\n2\t15\t15");
  OpenGuidedForm();
  TouchAnywhere();
  UIExtension::CloseUIForm(UIFormId::SpeedUpCommon);
  TouchAnywhere();
  m_Player.Advance(0.5f);
  EXPECT_EQ(Get<UserGuide>().CurRunningGuideGroup, 2);
}

// Both spellings match the main screen, but only the same text hands over at once; the other waits for a check.
TEST_F(GuideTest, TheNextGroupOnTheSameFormWaitsForACheckWhenItSpellsTheFormOtherwise) {
  UseGroups("1\t12;14\t14\n2\t17\t17");
  OpenGuidedForm();
  TouchAnywhere();
  UIExtension::CloseUIForm(UIFormId::SpeedUpCommon);
  TouchAnywhere();
  m_Player.Advance(0.5f);
  EXPECT_FALSE(UI().IsGuiding());

  OpenGuidedForm();
  EXPECT_FALSE(UI().IsGuiding());
  UIExtension::CloseUIForm(UIFormId::SpeedUpCommon);
  m_Player.WaitOpen("GuideStep");
  EXPECT_EQ(Get<UserGuide>().CurRunningGuideGroup, 2);
}

// The back key's question to quit closes without a check of the screen below; a group that the screen's check found
// under the question starts as soon as the question is answered, or the mask would hold the player with nothing to do.
TEST_F(GuideTest, AGroupWhoseScreenWasUnderAQuestionStartsWhenTheQuestionIsAnswered) {
  UseGroups("1\t15\t15");
  Open(UIFormId::Confirm, ConfirmParameters("Leave the game?", "", {}));
  auto& main = UIExtension::GetUIFormByTableId(UIFormId::SLGMain)->Controller();
  UI().CheckGuide(main.Form().UIFormAssetName(), dynamic_cast<IGuideBase&>(main), GuideRequestType::UIOnBack);
  EXPECT_FALSE(UI().IsGuiding());
  m_Player.Tap("Confirm/Cancel");
  m_Player.WaitOpen("GuideStep");
  EXPECT_EQ(Get<UserGuide>().CurRunningGuideGroup, 1);
}

// The back key asks to quit while a step shows. A step that shows while the question is open must not come over it, or
// its sheet takes the tap meant for Cancel and the player is left before a question that he cannot answer.
TEST_F(GuideTest, TheQuestionToQuitStaysAboveAStepThatShowsAfterItAndCanBeAnswered) {
  UseGroups("1\t15;16\t16");
  auto& main = UIExtension::GetUIFormByTableId(UIFormId::SLGMain)->Controller();
  UI().CheckGuide(main.Form().UIFormAssetName(), dynamic_cast<IGuideBase&>(main), GuideRequestType::UIOnBack);
  m_Player.WaitOpen("GuideStep");
  m_Player.Back();
  m_Player.ExpectText("Confirm/Description", "Do you want to quit the game?");
  // Step 15 ends without a touch, and step 16 shows after the question.
  EAStepFinish::Fire();
  m_Player.Advance(0.5f);
  m_Player.Tap("Confirm/Cancel");
  m_Player.WaitClosed("Confirm");
  m_Player.ExpectVisible("GuideStep/TouchButton");
  m_Player.Tap("GuideStep/TouchButton");
  m_Player.WaitClosed("GuideStep");
}

TEST_F(GuideTest, AChaptersStepsSkipAMissingOneAndWaitForTheirForm) {
  m_Errors.Allow("unknown guide step 99");
  UseGroups("");
  m_Tables->Set<DRTriggergroup>("#Id\tChapterId\tSteps\n1\t3\t99;15;12");
  UI().TryDoTriggerGuide(3);
  TouchAnywhere();
  m_Player.Advance(0.5f);
  EXPECT_FALSE(IsOpen(UIFormId::GuideStep));

  OpenGuidedForm();
  EXPECT_FALSE(UI().IsGuiding());
  TouchAnywhere();
  m_Player.WaitClosed("GuideStep");
}

// The tavern's step raises the mask, and only the draw's end lifts it: while the next step is awaited, a touch on the
// main screen's bag reaches nothing. It raises it even where it was down, as a captain's return from the login
// leaves it.
TEST_F(GuideTest, TheTavernsStepHoldsThePlayerUntilTheDrawsEnd) {
  UseGroups("7\t801;13\t13", "801\tSLGMain\t2\t1\n");
  auto& main = UIExtension::GetUIFormByTableId(UIFormId::SLGMain)->Controller();
  UI().CheckGuide(main.Form().UIFormAssetName(), dynamic_cast<IGuideBase&>(main), GuideRequestType::UIOnBack);
  UI().SetGuideMaskActivity(false);
  m_Player.WaitOpen("GuideStep");
  TouchAnywhere();
  m_Player.WaitClosed("GuideStep");
  m_Player.TapOver("SLGMain/Bag");
  m_Player.Advance(1);
  EXPECT_FALSE(IsOpen(UIFormId::SLGBag));
}

TEST_F(GuideTest, APlayerWhoComesBackAfterTheMaskWasLiftedCanTouchTheScreens) {
  // The next group's first step is nowhere, so that only the mask stands between the player and the screens.
  UseGroups("8\t802\t802\n9\t99\t99");
  Server("push Msg.NsSyncGuide curFinishGuideGroup: 8");
  OpenGuidedForm();
  UIExtension::CloseUIForm(UIFormId::SpeedUpCommon);
  m_Player.Tap("SLGMain/Bag");
  m_Player.WaitOpen("SLGBag");
}

// One who comes back a group before the draw's end is still held: the mask stays over the screens, whichever group
// the table lists first.
TEST_F(GuideTest, APlayerWhoComesBackBeforeTheMaskIsLiftedIsStillHeld) {
  UseGroups("7\t99\t99\n8\t802\t802\n9\t99\t99");
  Server("push Msg.NsSyncGuide curFinishGuideGroup: 7");
  OpenGuidedForm();
  UIExtension::CloseUIForm(UIFormId::SpeedUpCommon);
  m_Player.WaitClosed("SpeedUpCommon");
  m_Player.TapOver("SLGMain/Bag");
  m_Player.Advance(1);
  EXPECT_FALSE(IsOpen(UIFormId::SLGBag));
}

TEST_F(GuideTest, AResearchGroupOpensItsPageWhileTheTutorialRunsAndEndsWithTheResearchFree) {
  UseGroups("5\t15\t15\n6\t15\t15");
  constexpr CollegeTechGuideHelper::StagedResearch kStaged[] = {
      {.GuideGroup = 5, .ResearchGroup = 2, .Finished = {201, 202}, .FreeWhenDone = true}};
  const CollegeTechGuideHelper helper(kStaged);
  struct Cell : Trackable {
    std::vector<EAUnrealTechnologyState> States;
  } cell;
  Scope listening;
  listening.Subscribe<EAUnrealTechnologyState>(&cell,
                                               [&cell](const EAUnrealTechnologyState& e) { cell.States.push_back(e); });
  CollegeTech& college = Get<CollegeTech>();
  college.CurResearchGroup = 1;
  college.FinishTechState = {{101, false}};

  helper.OnGroupStart(6);
  EXPECT_EQ(college.CurResearchGroup, 1);
  helper.OnGroupStart(5);
  EXPECT_EQ(college.CurResearchGroup, 2);
  EXPECT_EQ(college.FinishTechState, (OrderedMap<int, bool>{{201, true}, {202, true}}));
  EXPECT_FALSE(college.IsTechFinished(203));

  Get<UserGuide>().FinishGuide(6);
  m_Player.Advance(0.2f);
  EXPECT_TRUE(cell.States.empty());
  Get<UserGuide>().FinishGuide(5);
  m_Player.Advance(0.2f);
  ASSERT_EQ(cell.States.size(), 1);
  EXPECT_EQ(cell.States[0].Seconds, 0);
  EXPECT_TRUE(cell.States[0].ShowFree);

  // Once the tutorial is over the college is the server's alone.
  Get<UserGuide>().FinishGuide(6);
  college.CurResearchGroup = 3;
  helper.OnGroupStart(5);
  EXPECT_EQ(college.CurResearchGroup, 3);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

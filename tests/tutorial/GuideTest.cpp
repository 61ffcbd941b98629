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
#include "messages/Item.h"
#include "models/player/UserGuide.h"
#include "panels/guide/GuideShared.h"
#include "panels/params/SpeedUpParameters.h"
#include "panels/support/ScreenFixture.h"
#include "ui/UIComponent.h"

namespace velmora {
namespace {

// Step 11 points at a button, 12 ends at any touch, 13 waits for its form, 14 and 15 are on the main screen, 16
// points at its heroes and 17 names the main screen by a longer part of its path.
constexpr std::string_view kSteps =
    "#Id\tTriggerView\tGuideType\tAnyTouchFinish\tTouchSound\tTouchEvent\tTouchEffectType\tTipspos\tTipsContent\tTipsAr"
    "rowType\n"
    "11\tSpeedUpCommon\t2\t0\t\ttouch_SpeedUpCommon_item1\t1\ttouch_SpeedUpCommon_free1\tSpeedUpAdventureHint\t2\n"
    "12\tSpeedUpCommon\t2\t1\n"
    "13\tSpeedUpCommon\t4\t0\n"
    "14\tSLGMain\t2\t1\tnot-a-number\n"
    "15\tSLGMain\t2\t1\n"
    "16\tSLGMain\t2\t0\t\ttouch_SLGMain_hero\t1\n"
    "17\tUIForms/SLGMain\t2\t1\n";

class GuideTest : public ScreenFixture {
 protected:
  void TearDown() override {
    ScreenFixture::TearDown();
    UI().ResetGuide();
    UI().CloseAllLoadedUIForms();
    TableMgr::SetDataTableManager(m_ClientTables);
  }

  // Rows of Id, Steps and FinishAtSteps. None of the groups is finished.
  void UseGroups(const std::string& rows) {
    GameCore::BuiltinData().GameConfig.ForbidList.clear();
    m_ClientTables = TableMgr::GetDataTableManager();
    m_Tables.emplace(TestTables::Sample);
    m_Tables->Set<DRGuidestep>(kSteps);
    m_Tables->Set<DRGuidegroup>("#Id\tSteps\tFinishAtSteps\n" + rows);
    Server("push Msg.NsSyncGuide curFinishGuideGroup: 0");
  }

  void OpenGuidedForm() {
    Open(UIFormId::SpeedUpCommon, SpeedUpParameters{Msg::ESpeedUpTypeEnum::SuTechnology, "Research", 1, 9000, 9000});
  }

  void TouchAnywhere() { m_Player.Tap("GuideStep/RootButton"); }
  static UIComponent& UI() { return HotfixMain::UI(); }

  Ptr<const DataTableSet> m_ClientTables;
  std::optional<TestTables> m_Tables;
};

TEST_F(GuideTest, EachKindOfStepEndsInItsOwnWayAndTheGroupIsReportedOnce) {
  UseGroups("11\t11;12;13\t12");
  OpenGuidedForm();
  EXPECT_TRUE(UI().IsGuiding());
  const auto centre = [&](const std::string& element) {
    return m_Player.Find(element)->GetComponent<RectTransform>()->ScreenRect().Center();
  };
  EXPECT_LT(glm::distance(centre("GuideStep/TouchButton"), centre("SpeedUpCommon/touch_SpeedUpCommon_item1")), 1);
  Shot("guide-step");
  m_Player.TapAt({60, 60});
  m_Player.Tap("GuideStep/TouchButton");
  // The form has acted on the touch, under the mask of the next step.
  ASSERT_TRUE(m_Player.Find("SpeedUpCommon/UseItem_GreenBtn"));
  EXPECT_TRUE(drive::IsVisible(*m_Player.Find("SpeedUpCommon/UseItem_GreenBtn")));
  EXPECT_EQ(CountSent("NcGuideFinishRequest"), 0);

  TouchAnywhere();
  EXPECT_EQ(CountSent("NcGuideFinishRequest"), 1);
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
  const auto centre = [&](const std::string& element) {
    return m_Player.Find(element)->GetComponent<RectTransform>()->ScreenRect().Center();
  };
  EXPECT_LT(glm::distance(centre("GuideStep/TouchButton"), centre("SLGMain/Hero")), 1);
  m_Player.Tap("GuideStep/TouchButton");
  m_Player.WaitClosed("GuideStep");
  EXPECT_FALSE(UI().IsGuiding());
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

}  // namespace
}  // namespace velmora

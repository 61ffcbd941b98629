/*
 * Feeds the tutorial's scene form named events and checks when it reports a step as finished and
 * what it shows meanwhile. The fixture counts the EAStepFinish events while the player's clock is
 * advanced by hand, so each delay is pinned between a moment when the count has not moved and one
 * when it has.
 */
#include "base/Scope.h"
#include "base/Trackable.h"
#include "core/world/events/WorldEvents.h"
#include "panels/guide/GuideShared.h"
#include "panels/support/ScreenFixture.h"
#include "tutorial/GuideSceneUIFormController.h"
#include "ui/ids/Tutorial.h"
#include "ui/ids/world/March.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class GuideSceneUITest : public ScreenFixture, public Trackable {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Listening starts before the form opens, and ends before it closes, so the count covers the
    // form's open time and not the teardown.
    m_Listening.Subscribe<EAStepFinish>(this, [this] { ++m_Finished; });
    Open(UIFormId::GuideSceneUI);
  }
  void TearDown() override {
    m_Listening.End();
    UIExtension::CloseUIForm(UIFormId::GuideSceneUI);
    ScreenFixture::TearDown();
  }

  static GuideSceneUIFormController& Form() {
    return dynamic_cast<GuideSceneUIFormController&>(
        UIExtension::GetUIFormByTableId(UIFormId::GuideSceneUI)->Controller());
  }
  // The group has one child even when no mark shows, so it is left out of the count.
  int Marks() { return m_Player.Find("GuideSceneUI/RedDotGroup")->ChildCount() - 1; }

  Scope m_Listening;
  int m_Finished = 0;
};

TEST_F(GuideSceneUITest, TheLineUpEndsItsStepAtOnceOrAfterItsToast) {
  Form().OnGuideEnter("enter_shangzhen");
  m_Player.Advance(0.1f);
  EXPECT_EQ(m_Finished, 1);
  Form().OnGuideEnter("enter_shangzhen_Guide_Monster");
  // The count runs on from the first step. The second is still open after 0.5 seconds and done by
  // 1.2, with its toast on the screen.
  m_Player.Advance(0.5f);
  EXPECT_EQ(m_Finished, 1);
  m_Player.Advance(0.7f);
  m_Player.ExpectText("Toast/Text", "There it is*");
  EXPECT_EQ(m_Finished, 2);
  // Events that no rule names do nothing.
  Form().OnGuideEnter("enter_ship2_attack");
  Form().OnGuideTouch("touch_nothing");
  m_Player.Advance(4);
  EXPECT_EQ(m_Finished, 2);
}

TEST_F(GuideSceneUITest, TheShipsDelaysEndWithTheOpening) {
  Form().OnGuideEnter("enter_ship1_attack");
  // Still waiting at 3.4 seconds and finished by 3.8.
  m_Player.Advance(3.4f);
  EXPECT_EQ(m_Finished, 0);
  m_Player.Advance(0.4f);
  EXPECT_EQ(m_Finished, 1);

  Form().OnGuideEnter("enter_ship2_perish");
  Form().OnGuideEnter("enter_ship4_show_alarm");
  m_Player.Advance(0.5f);
  m_Player.ExpectVisible("GuideSceneUI/AlarmPanel");
  Shot("guide-scene-alarm");
  // Left before they are due, the scene finishes no later step.
  UIExtension::CloseUIForm(UIFormId::GuideSceneUI);
  // Long enough for the delays begun above to run out; the count stays at the one step finished
  // earlier.
  m_Player.Advance(6);
  EXPECT_EQ(m_Finished, 1);
}

TEST_F(GuideSceneUITest, AWarningMarkShowsForAMomentAndAShipCallsTheFleetToArms) {
  WorldEvents::EAShowGuideExclamationMark::Fire(Vector3(540, 900, 0));
  m_Player.Advance(0.5f);
  EXPECT_EQ(Marks(), 1);
  // The mark is there after half a second and gone by two and a half.
  m_Player.Advance(2);
  EXPECT_EQ(Marks(), 0);
  Form().OnGuideTouch("touch_ship3");
  m_Player.WaitOpen("UIGuideAttack");
  UIExtension::CloseUIForm(UIFormId::UIGuideAttack);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

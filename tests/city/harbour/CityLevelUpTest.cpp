// The flagship's level-up is played when the research group reached has passed a stage that shows its effect since
// the look the harbour last showed. In researchgroup.txt groups 6, 11 and 16 show one.
#include <gtest/gtest.h>

#include "base/Format.h"
#include "city/harbour/MainCityView.h"
#include "core/world/scene/City.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "models/research/CollegeTech.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class CityLevelUpTest : public ScreenFixture {};

TEST_F(CityLevelUpTest, ALevelUpPlaysOnceAStageWithItsEffectIsPassed) {
  struct Case {
    int Earned, Shown;
    bool Plays;
  };
  const Case cases[] = {
      {16, 15, true},                                 // the stage reached is the one with the effect
      {16, 16, false},                                // and the harbour shows it already
      {17, 16, false},                                // a stage without an effect since
      {20, 15, true},  {10, 3, true}, {5, 0, false},  // none of the first stages has one
  };
  for (const Case& c : cases) {
    Get<CollegeTech>().CurResearchGroup = c.Earned;
    Server(Format("push Msg.NsCityViewLevel cityViewLevel: {0}", c.Shown));
    EXPECT_EQ(MainCityView::IsNeedPlayLevelUpAnimation(), c.Plays) << "group " << c.Earned << ", shown " << c.Shown;
  }
}

// A level-up that has played tells the server the look now shown, so that the next login does not play it again.
TEST_F(CityLevelUpTest, APlayedLevelUpTellsTheServerTheLookShown) {
  Get<CollegeTech>().CurResearchGroup = 16;
  Server("push Msg.NsCityViewLevel cityViewLevel: 14");
  ASSERT_TRUE(MainCityView::IsNeedPlayLevelUpAnimation());
  CountSent("NcSynchronization");
  MainCityView::EAPlayLevelUpAni::Fire();
  m_Player.Advance(4);
  EXPECT_EQ(CountSent("NcSynchronization"), 1);
  EXPECT_FALSE(MainCityView::IsNeedPlayLevelUpAnimation());
}

// The wipe draws the new look through a camera of its own, so the flagship must lie between that camera's planes for
// the whole sweep: outside them the old ship would show until the end.
TEST_F(CityLevelUpTest, TheWipeCameraSeesTheNewFlagshipMidSweep) {
  Get<CollegeTech>().CurResearchGroup = 16;
  Server("push Msg.NsCityViewLevel cityViewLevel: 14");
  ASSERT_TRUE(MainCityView::IsNeedPlayLevelUpAnimation());
  MainCityView::EAPlayLevelUpAni::Fire();
  m_Player.Advance(4);
  ASSERT_TRUE(MainCityView::IsPlayCityLevelUpAnimation());

  const auto wipe = ClientCore::City::Camera().Cam()->Object().FindDescendant("WipeCamera");
  ASSERT_TRUE(wipe);
  const Camera& camera = *wipe->GetComponent<Camera>();
  Handle<SceneObject> ship;
  for (const auto& root : SceneTree::Instance().Active().Roots()) {
    if (!ship) ship = root->FindDescendant("CityDynamicModular2");
  }
  ASSERT_TRUE(ship && ship->ActiveInHierarchy());
  EXPECT_TRUE(camera.Sees(ship->Layer()));
  const float depth = camera.WorldToViewportPoint(ship->Position()).z;
  EXPECT_GT(depth, camera.NearClip);
  EXPECT_LT(depth, camera.FarClip);
}

// The look that the wipe uncovers is the server's to keep: after a restart the harbour shows it, and the wipe does not
// play again.
TEST_F(CityLevelUpTest, TheLookUncoveredIsKeptOverARestart) {
  Server("college 16");
  Server("push Msg.NsCityViewLevel cityViewLevel: 14");
  ASSERT_TRUE(MainCityView::IsNeedPlayLevelUpAnimation());
  MainCityView::EAPlayLevelUpAni::Fire();
  m_Player.Advance(12);
  ASSERT_FALSE(MainCityView::IsPlayCityLevelUpAnimation());

  m_Client.Restart();
  m_Player.WaitOpen("Loading", 30);
  m_Player.WaitClosed("Loading", 30);
  m_Player.Advance(3);
  EXPECT_EQ(Get<CollegeTech>().CurResearchGroup, 16);
  EXPECT_FALSE(MainCityView::IsNeedPlayLevelUpAnimation());
  EXPECT_FALSE(MainCityView::IsPlayCityLevelUpAnimation());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

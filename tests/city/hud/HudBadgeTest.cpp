// The heroes button's badge on the main screen says whether some hero can be raised, and follows it while the screen
// stays open.
#include <gtest/gtest.h>

#include "models/ModelManager.h"
#include "models/player/RedPoint.h"
#include "models/research/CollegeTech.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using HudBadgeTest = ScreenFixture;

TEST_F(HudBadgeTest, TheHeroBadgeComesAndGoesWithWhatTheHeroesAllow) {
  for (const bool raisable : {true, false, true}) {
    SCOPED_TRACE(raisable);
    RedPoint::Instance().SetRedPoint(RedPoint::RedPointType::Main_Hero, raisable);
    raisable ? m_Player.ExpectVisible("SLGMain/HeroRedPoint") : m_Player.ExpectHidden("SLGMain/HeroRedPoint");
  }
}

// Below the first research group the heroes' entrance is locked, and its badge stays away whatever the flag does.
TEST_F(HudBadgeTest, TheHeroBadgeStaysAwayWhileTheHeroesAreLocked) {
  ModelManager::Get<CollegeTech>().CurResearchGroup = 0;
  for (const bool raisable : {true, false, true}) {
    SCOPED_TRACE(raisable);
    RedPoint::Instance().SetRedPoint(RedPoint::RedPointType::Main_Hero, raisable);
    m_Player.Advance(0.5f);
    m_Player.ExpectHidden("SLGMain/HeroRedPoint");
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

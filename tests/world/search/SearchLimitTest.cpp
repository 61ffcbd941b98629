// The sea's search names what a target needs: a resource asks for the city level of its row (LimitLevel of
// collectionyard.txt), and at that level says nothing.
#include <gtest/gtest.h>

#include "core/world/scene/SceneManager.h"
#include "models/research/CollegeTech.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/world/Search.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class SearchLimitTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    SceneManager::LeaveCity();
    m_Player.Advance(4);
  }
};

// Iron reefs ask for city level 5 at every level of theirs.
TEST_F(SearchLimitTest, IronIsSearchedForFromTheCityLevelItNeedsAndNotBefore) {
  for (const auto& [stage, tip] : {std::pair{5, ""}, {4, "Gathering here takes a level 5 city."}}) {
    SCOPED_TRACE(stage);
    Get<CollegeTech>().CurResearchGroup = stage;
    Open(UIFormId::WorldTargetSearch);
    m_Player.Tap("WorldTargetSearch/=Iron");
    if (*tip) {
      m_Player.ExpectText("WorldTargetSearch/TipsText", tip);
    } else {
      m_Player.ExpectHidden("WorldTargetSearch/TipsText");
    }
    UIExtension::CloseUIForm(UIFormId::WorldTargetSearch);
    m_Player.WaitClosed("WorldTargetSearch");
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

// Arriving at sea: what the client already knows stands on the chart before the server has described the area.
#include <gmock/gmock.h>

#include "core/world/model/WorldObject.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/view/WorldObjectView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "models/research/CollegeTech.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::HasSubstr;

using SeaArrivalTest = ScreenFixture;

// The server keeps silent about the area: the veteran's own city still stands under the camera at once, with his
// alliance's tag over it and the level of his research stage.
TEST_F(SeaArrivalTest, TheOwnCityStandsOnTheSeaBeforeTheAreasWordComes) {
  Server("silence Msg.NcOBServerMove");
  SceneManager::LeaveCity();
  m_Player.Advance(1.5f);
  const auto city = SceneManager::World().Objects().UserCity();
  ASSERT_TRUE(city);
  const auto record = city->Model->GetComponent<McPlayerCity>();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Level, Get<CollegeTech>().CurResearchGroup);
  EXPECT_THAT(TextOf(SceneManager::World().Objects().HUDRootTrans()), HasSubstr("[BRC] My Flagship"));
  Server("resume");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

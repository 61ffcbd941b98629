/*
 * Checks when a jump to a cell moves the world camera: after a delay from the city, within the
 * call from the world.
 */
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scene/WorldCamera.h"
#include "panels/helpers/CellFocus.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class CellFocusTest : public ScreenFixture {
 protected:
  void Pass(float seconds) {
    // Adding a half rounds to the nearest frame: 0.3 seconds gives 3.5, cut to 3 steps.
    for (int frame = 0; frame < static_cast<int>(seconds * 10 + 0.5f); ++frame) m_Client.Step(0.1f);
  }
};

TEST_F(CellFocusTest, FromTheCityTheCameraGoesToTheCellASecondAfterLeavingAndInTheWorldAtOnce) {
  ASSERT_EQ(SceneManager::SceneType(), GameSceneType::City);
  const Vector2Int cell{60, 70};
  JumpToCell(cell);
  Pass(0.8f);
  EXPECT_EQ(SceneManager::SceneType(), GameSceneType::World);
  EXPECT_NE(SceneManager::World().Camera().LookAtCell(), cell);
  // Eleven frames in all, 1.1 seconds, just past the delay.
  Pass(0.3f);
  EXPECT_EQ(SceneManager::World().Camera().LookAtCell(), cell);

  const Vector2Int next{64, 72};
  JumpToCell(next);
  // No frame has run since the jump, so a delayed move would fail here.
  EXPECT_EQ(SceneManager::World().Camera().LookAtCell(), next);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

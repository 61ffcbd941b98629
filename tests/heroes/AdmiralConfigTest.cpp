#include "city/harbour/BuildingEntryMgr.h"
#include "core/world/scene/SceneManager.h"
#include "models/city/BuildingID.h"
#include "models/city/UserCity.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

class AdmiralConfigTest : public ScreenFixture {
 protected:
  void TearDown() override {
    Get<UserCity>().SetUnlockTest(&BuildingEntryMgr::CheckBuildingUnlock);
    ScreenFixture::TearDown();
  }

  // Whatever the veteran has built, the smithy counts as not yet unlocked.
  static void LockSmithy() {
    Get<UserCity>().SetUnlockTest(
        [](BuildingID id) { return id != BuildingID::ID_Slg_Smithy && BuildingEntryMgr::CheckBuildingUnlock(id); });
  }
};

TEST_F(AdmiralConfigTest, ALockedSmithyTakesACaptainAtSeaHomeToItsPlace) {
  SceneManager::LeaveCity();
  m_Player.Advance(4);
  ASSERT_EQ(SceneManager::SceneType(), GameSceneType::World);
  LockSmithy();

  Open(UIFormId::AdmiralConfig);
  m_Player.Tap("AdmiralConfig/GotoSmithy");
  m_Player.WaitClosed("AdmiralConfig");
  m_Player.Advance(4);
  EXPECT_EQ(SceneManager::SceneType(), GameSceneType::City);
  EXPECT_FALSE(IsOpen(UIFormId::SmithyManufacture));
}

}  // namespace
}  // namespace velmora

#include "city/harbour/BuildingEntryMgr.h"
#include "core/world/scene/SceneManager.h"
#include "engine/app/Application.h"
#include "heroes/admiral/AdmiralConfigFormController.h"
#include "messages/Admiral.h"
#include "models/admiral/AdmiralConfig.h"
#include "models/city/BuildingID.h"
#include "models/city/UserCity.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/heroes/Admiral.h"
#include "ui/ids/heroes/Smithy.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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

// The selection frame rides in the chosen cell. A place without parts sends every cell back to the pool, where
// spare cells are destroyed as memory runs low; the frame must not go with them.
TEST_F(AdmiralConfigTest, TheSelectionFrameOutlivesTheCellsOfAnEmptyPlace) {
  AdmiralConfig& parts = Get<AdmiralConfig>();
  parts.EquipedParts.erase(Msg::EAdmiralPart::AcCable);
  parts.Parts.erase(Msg::EAdmiralPart::AcCable);
  Open(UIFormId::AdmiralConfig, Msg::EAdmiralPart::AcBow);
  m_Player.Tap("AdmiralConfig/Tab/Cable");
  m_Player.ExpectText("AdmiralConfig/PartName", "Nothing fitted");
  Application::Instance().OnLowMemory.Invoke();
  m_Player.Advance(0.5f);

  m_Player.Tap("AdmiralConfig/Tab/Bow");
  EXPECT_TRUE(m_Player.Find("AdmiralConfig/SelectFrame")->ActiveInHierarchy());
  m_Player.Tap("AdmiralConfig/ReturnBtn");
  m_Player.WaitClosed("AdmiralConfig");
}

// The way to the smithy opens its forge on the tab of the place that the form shows.
TEST_F(AdmiralConfigTest, TheWayToTheSmithyOpensTheForgeOnThePlacesTab) {
  Open(UIFormId::AdmiralConfig, AdmiralConfigFormController::Parameters{Msg::EAdmiralPart::AcDeck});
  m_Player.Tap("AdmiralConfig/GotoSmithy");
  m_Player.WaitOpen("SmithyManufacture");
  m_Player.ExpectText("SmithyManufacture/SelectedName", "Deck");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

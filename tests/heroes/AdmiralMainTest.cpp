#include "base/Enum.h"
#include "core/world/events/WorldEvents.h"
#include "heroes/admiral/AdmiralMainFormController.h"
#include "messages/Building.h"
#include "models/research/CollegeTech.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

class AdmiralMainTest : public ScreenFixture {};

// The admiral's ship is drawn as the city hall's stage builds her, and is drawn again when the hall rises, not when
// another building does.
TEST_F(AdmiralMainTest, TheShipIsDrawnAgainWhenTheHallRises) {
  using LevelUp = WorldEvents::EABuildingLevelUp;
  Open(UIFormId::AdmiralMain);
  m_Player.ExpectPicture("AdmiralMain/ShipConfigBG", "*/GalleonGold512.png");
  // The first stage's hall builds a galleon of sand.
  Get<CollegeTech>().CurResearchGroup = 1;
  LevelUp::FireNow({.Type = EnumValue(Msg::EBuildingType::BtSmithy), .NewLevel = 2, .Immediate = true});
  m_Player.Advance(0.2f);
  m_Player.ExpectPicture("AdmiralMain/ShipConfigBG", "*/GalleonGold512.png");
  LevelUp::FireNow({.Type = EnumValue(Msg::EBuildingType::BtCityHall), .NewLevel = 2, .Immediate = true});
  m_Player.ExpectPicture("AdmiralMain/ShipConfigBG", "*/GalleonSand512.png");
}

}  // namespace
}  // namespace velmora

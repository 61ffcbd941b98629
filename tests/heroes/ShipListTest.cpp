#include <string>

#include "base/Strings.h"
#include "data/rows/DRSubship.h"
#include "heroes/staff/ShipListFormController.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

class ShipListTest : public ScreenFixture {};

// A ship whose one bonus is nothing says that it adds nothing, and shows no further lines.
TEST_F(ShipListTest, AShipThatAddsNothingSaysSo) {
  const std::string sample = SampleTable("subship.txt");
  // The first fleet's Petrel, whose one bonus of sailing speed is made nothing.
  const std::string ships = ReplaceAll(sample, "\t78,30\n", "\t78,0\n");
  ASSERT_NE(ships, sample);
  SetTable<DRSubship>(ships);

  Open(UIFormId::ShipList, ShipListFormController::Parameters{0});
  m_Player.ExpectText("ShipList/LabName", "Petrel");
  m_Player.ExpectText("ShipList/LabDes4", "This ship adds nothing to the fleet.");
  m_Player.ExpectHidden("ShipList/LabDes5");
}

}  // namespace
}  // namespace velmora

#include "data/TableMgr.h"
#include "data/rows/DRNpcexchangeitem.h"
#include "heroes/admiral/AdmiralInventoryFormController.h"
#include "models/explore/Inventory.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

class AdmiralInventoryTest : public ScreenFixture {};

// A good of more than a cell's ten spreads over the cells, each showing what it holds of the ten.
TEST_F(AdmiralInventoryTest, AHoldsCellsShowWhatEachHoldsOfItsTen) {
  const auto goods = TableMgr::Rows<DRNpcexchangeitem>();
  ASSERT_FALSE(goods.empty());
  Inventory::Items() = {{goods[0].Id, 25}};
  Open(UIFormId::AdmiralInventory);
  // Twenty-five units: ten in each of the first two cells, the five left in the third, and the fourth stands empty.
  m_Player.ExpectText("AdmiralInventory/Inventory/#1/Count", "10/10");
  m_Player.ExpectText("AdmiralInventory/Inventory/#2/Count", "10/10");
  m_Player.ExpectText("AdmiralInventory/Inventory/#3/Count", "5/10");
  m_Player.ExpectText("AdmiralInventory/Inventory/#3/Name", goods[0].Name.ToString());
  m_Player.ExpectText("AdmiralInventory/Inventory/#4/Count", "0/0");
}

}  // namespace
}  // namespace velmora

#include "data/TableMgr.h"
#include "data/rows/DRNpcexchangeitem.h"
#include "heroes/admiral/AdmiralInventoryFormController.h"
#include "models/explore/Inventory.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/heroes/Admiral.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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
  m_Player.ExpectPicture("AdmiralInventory/Inventory/#3/Icon", "*/NpcExchangeIcon/" + goods[0].Icon + ".png");
  m_Player.ExpectText("AdmiralInventory/Inventory/#4/Count", "0/0");
}

// A single unit takes a cell of its own, and what does not fit in the four cells is left out, the cells kept to four.
TEST_F(AdmiralInventoryTest, ASingleUnitTakesACellAndWhatDoesNotFitIsLeftOut) {
  const auto goods = TableMgr::Rows<DRNpcexchangeitem>();
  ASSERT_GE(goods.size(), 3u);
  Inventory::Items() = {{goods[0].Id, 1}, {goods[1].Id, 35}, {goods[2].Id, 5}};
  Open(UIFormId::AdmiralInventory);
  // Thirty-five of the second good fill the other three cells with ten each; neither its last five nor the third
  // good find a cell.
  m_Player.ExpectRows("AdmiralInventory/Inventory", 4);
  m_Player.ExpectText("AdmiralInventory/Inventory/#1/Count", "1/10");
  m_Player.ExpectText("AdmiralInventory/Inventory/#1/Name", goods[0].Name.ToString());
  for (const char* cell : {"#2", "#3", "#4"}) {
    m_Player.ExpectText(std::string("AdmiralInventory/Inventory/") + cell + "/Count", "10/10");
  }
  m_Player.ExpectText("AdmiralInventory/Inventory/#4/Name", goods[1].Name.ToString());
}

// A hold whose goods fill one cell does not say that it is empty.
TEST_F(AdmiralInventoryTest, AHoldOfOneCellsGoodsIsNotEmpty) {
  const auto goods = TableMgr::Rows<DRNpcexchangeitem>();
  ASSERT_FALSE(goods.empty());
  Inventory::Items() = {{goods[0].Id, 5}};
  Open(UIFormId::AdmiralInventory);
  m_Player.ExpectText("AdmiralInventory/Inventory/#1/Count", "5/10");
  m_Player.ExpectHidden("AdmiralInventory/Fallback");
}
}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

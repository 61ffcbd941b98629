#include <optional>
#include <string>

#include "base/Files.h"
#include "base/Strings.h"
#include "data/TableMgr.h"
#include "data/rows/DRSubship.h"
#include "data/support/TestTables.h"
#include "heroes/staff/ShipListFormController.h"
#include "panels/support/ScreenFixture.h"
#include "support/Paths.h"

namespace velmora {
namespace {

class ShipListTest : public ScreenFixture {
 protected:
  void TearDown() override {
    // The client's own tables again, before it goes.
    if (m_Tables) TableMgr::SetDataTableManager(m_ClientTables);
    m_Tables.reset();
    ScreenFixture::TearDown();
  }

  // The sample's tables, with the ships' table as the text gives it.
  void SetShips(const std::string& ships) {
    m_ClientTables = TableMgr::GetDataTableManager();
    m_Tables.emplace(TestTables::Sample);
    m_Tables->Set<DRSubship>(ships);
  }

  Ptr<const DataTableSet> m_ClientTables;
  std::optional<TestTables> m_Tables;
};

// A ship whose one bonus is nothing says that it adds nothing, and shows no further lines.
TEST_F(ShipListTest, AShipThatAddsNothingSaysSo) {
  const std::string sample = *ReadFile(SourceDir() / "content/tables/subship.txt");
  // The first fleet's Petrel, whose one bonus of sailing speed is made nothing.
  const std::string ships = ReplaceAll(sample, "\t78,30\n", "\t78,0\n");
  ASSERT_NE(ships, sample);
  SetShips(ships);

  Open(UIFormId::ShipList, ShipListFormController::Parameters{0});
  m_Player.ExpectText("ShipList/LabName", "Petrel");
  m_Player.ExpectText("ShipList/LabDes4", "This ship adds nothing to the fleet.");
  m_Player.ExpectHidden("ShipList/LabDes5");
}

}  // namespace
}  // namespace velmora

#include <string>

#include "base/Format.h"
#include "base/Strings.h"
#include "data/rows/DRSubship.h"
#include "heroes/staff/ShipListFormController.h"
#include "messages/Hero.h"
#include "models/heroes/SubshipModel.h"
#include "panels/support/ScreenFixture.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/Staff.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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

// A ship that no shipyard sells offers no button at all, where one bought with money offers to buy her.
TEST_F(ShipListTest, AShipNotForSaleOffersNoButton) {
  // The fleets' own ships, and none of those that are bought or given.
  Get<SubshipModel>().On(Msg::NsInitSubships({.Subships = {1, 2}}));
  Open(UIFormId::ShipList, ShipListFormController::Parameters{0});
  m_Player.Tap("ShipList/ShipGrid/#6/ShipStyleItem");
  m_Player.ExpectText("ShipList/LabName", "Black Gull");
  m_Player.ExpectHidden("ShipList/BtnChangeAvatar");
  m_Player.Tap("ShipList/ShipGrid/#5/ShipStyleItem");
  m_Player.ExpectText("ShipList/LabBtnInfo", "Buy");
}

// A captain short of a ship's price is told which currency he lacks, and nothing is asked of the server.
TEST_F(ShipListTest, AShortPurseNamesTheCurrencyOfThePrice) {
  Get<SubshipModel>().On(Msg::NsInitSubships({.Subships = {1}}));
  Server("money MtGold 100");
  Server("money MtDiamond 10");
  const struct {
    const char* cell;
    const char* ship;
    const char* refusal;
  } cases[] = {
      {"ShipList/ShipGrid/#2/ShipStyleItem", "Plenty", "Not enough gold."},
      {"ShipList/ShipGrid/#3/ShipStyleItem", "Harrier", "Not enough diamonds."},
  };
  Open(UIFormId::ShipList, ShipListFormController::Parameters{0});
  for (const auto& each : cases) {
    SCOPED_TRACE(each.ship);
    m_Player.Tap(each.cell);
    m_Player.ExpectText("ShipList/LabName", each.ship);
    CountSent("NcGetShip");
    m_Player.Tap("ShipList/BtnChangeAvatar");
    m_Player.ExpectText("Toast/Text", each.refusal);
    EXPECT_EQ(CountSent("NcGetShip"), 0);
    m_Player.ExpectText("ShipList/LabBtnInfo", "Buy");
    m_Player.Advance(5.0f);
  }
}

// The header names the fleet whose ship is being chosen, and none of the others.
TEST_F(ShipListTest, TheHeaderNamesTheFleetWhoseShipIsChosen) {
  const char* names[] = {"First Fleet", "Second Fleet", "Third Fleet", "Fourth Fleet"};
  for (const int fleet : {0, 2}) {
    SCOPED_TRACE(fleet);
    Open(UIFormId::ShipList, ShipListFormController::Parameters{fleet});
    for (int mark = 0; mark < std::ssize(names); ++mark) {
      const std::string element = Format("ShipList/Num{0}", mark + 1);
      if (mark == fleet) {
        m_Player.ExpectText(element, names[mark]);
      } else {
        m_Player.ExpectHidden(element);
      }
    }
    UIExtension::CloseUIForm(UIFormId::ShipList);
    m_Player.WaitClosed("ShipList");
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

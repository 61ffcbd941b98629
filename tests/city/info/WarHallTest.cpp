// The war hall's buttons lead to the alliance: its war for a member, whether to join a rally or to help an ally, and
// the list of alliances to join for a captain of none.
#include <gtest/gtest.h>

#include <string>

#include "panels/support/ScreenFixture.h"
#include "ui/ids/city/Info.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class WarHallTest : public ScreenFixture {};

TEST_F(WarHallTest, BothButtonsOfAMemberOpenTheAlliancesWar) {
  for (const std::string button : {"AddToBattle_Btn", "AddToDefense_Btn"}) {
    SCOPED_TRACE(button);
    Open(UIFormId::AggregationBin);
    m_Player.Tap("AggregationBin/" + button);
    m_Player.WaitClosed("AggregationBin");
    m_Player.WaitOpen("LeagueMain");
    m_Player.ExpectVisible("LeagueMain/War/Check");
    m_Player.ExpectHidden("LeagueMain/Info/Check");
    m_Player.GoHome();
  }
}

TEST_F(WarHallTest, ACaptainOfNoAllianceIsOfferedTheListToJoin) {
  Server("league-leave");
  Open(UIFormId::AggregationBin);
  m_Player.ExpectHidden("AggregationBin/HaveUnion");
  m_Player.Tap("AggregationBin/AddUnion_Btn");
  m_Player.WaitClosed("AggregationBin");
  m_Player.WaitOpen("LeagueUnjoin");
}

// A level that the war hall finishes in its queue, or another building's bought outright, leaves the hall open; a
// level of its own bought outright closes it.
TEST_F(WarHallTest, OnlyALevelOfItsOwnBoughtOutrightClosesTheHall) {
  Open(UIFormId::AggregationBin);
  Server("push Msg.NsBuildingUpgrade isSucc: 1 type: BtWarHall currLevel: 3");
  Server("push Msg.NsBuildingUpgrade isSucc: 1 type: BtWarehouse currLevel: 4 immediate: true");
  m_Player.Advance(1);
  EXPECT_TRUE(IsOpen(UIFormId::AggregationBin));
  Server("push Msg.NsBuildingUpgrade isSucc: 1 type: BtWarHall currLevel: 4 immediate: true");
  m_Player.WaitClosed("AggregationBin");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

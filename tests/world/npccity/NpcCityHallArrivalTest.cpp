// Port Merrow's town hall, looked into from afar, takes no investment until a fleet of the captain's comes into that
// port, even while the hall stays open; a fleet that comes into another port changes nothing here.
#include <gtest/gtest.h>

#include "core/world/model/UserArmyQueue.h"
#include "models/explore/CityScreenParams.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

constexpr int kPortMerrow = 1;
constexpr int kAnotherPort = 2;
constexpr const char* kOnlyInPort = "Only a captain whose fleet is in port may do business here.";

using NpcCityHallArrivalTest = ScreenFixture;

TEST_F(NpcCityHallArrivalTest, TheOpenHallTakesAnInvestmentOnceAFleetComesIntoItsOwnPort) {
  Open(UIFormId::NpcCityHall, CityInfoParameters{.CityId = kPortMerrow, .ViewOnlyStatus = true});
  m_Player.Tap("NpcCityHall/Invest");
  m_Player.ExpectText("Toast/Text", kOnlyInPort);
  EXPECT_FALSE(IsOpen(UIFormId::Invest));

  UserArmyQueue::EAEnterArmyArrived::Fire(kAnotherPort);
  m_Player.Advance(3);
  m_Player.Tap("NpcCityHall/Invest");
  m_Player.ExpectText("Toast/Text", kOnlyInPort);
  m_Player.Advance(1);
  EXPECT_FALSE(IsOpen(UIFormId::Invest));

  UserArmyQueue::EAEnterArmyArrived::Fire(kPortMerrow);
  m_Player.Tap("NpcCityHall/Invest");
  m_Player.WaitOpen("Invest");
}

}  // namespace
}  // namespace velmora

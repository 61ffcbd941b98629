// Port Merrow's screens hear a fleet of the captain's come into that port while they stay open: the town hall, looked
// into from afar, then takes an investment, and the port's card offers what a fleet in port may do. A fleet that comes
// into another port changes nothing here.
#include <gtest/gtest.h>

#include "core/world/model/UserArmyQueue.h"
#include "models/explore/CityScreenParams.h"
#include "panels/support/ScreenFixture.h"
#include "world/npccity/NpcCityDetailFormController.h"

namespace velmora {
namespace {

constexpr int kPortMerrow = 1;
constexpr int kAnotherPort = 2;
constexpr const char* kOnlyInPort = "Only a captain whose fleet is in port may do business here.";

using NpcCityArrivalTest = ScreenFixture;

TEST_F(NpcCityArrivalTest, TheOpenHallTakesAnInvestmentOnceAFleetComesIntoItsOwnPort) {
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

TEST_F(NpcCityArrivalTest, TheOpenCardOffersTheFleetInPortOnceItComesIntoItsOwnPort) {
  Open(UIFormId::NpcCityDetail, NpcCityDetailFormController::Sample());
  m_Player.ExpectHidden("NpcCityDetail/ButtonGroupMedium");

  UserArmyQueue::EAEnterArmyArrived::Fire(kAnotherPort);
  m_Player.Advance(1);
  m_Player.ExpectHidden("NpcCityDetail/ButtonGroupMedium");

  UserArmyQueue::EAEnterArmyArrived::Fire(kPortMerrow);
  m_Player.ExpectText("Toast/Text", "Your fleet has reached the port.");
  m_Player.ExpectVisible("NpcCityDetail/ButtonGroupMedium");
  m_Player.ExpectHidden("NpcCityDetail/ButtonGroupView");
}

}  // namespace
}  // namespace velmora

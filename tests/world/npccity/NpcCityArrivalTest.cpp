// Port Merrow's screens hear a fleet of the captain's come into that port while they stay open: the town hall, looked
// into from afar, then takes an investment, and the port's card offers what a fleet in port may do. A fleet that comes
// into another port changes nothing here.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Format.h"
#include "base/Strings.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/scene/SceneManager.h"
#include "models/explore/CityScreenParams.h"
#include "models/research/CollegeTech.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/world/Exchange.h"
#include "ui/ids/world/Npccity.h"
#include "world/npccity/NpcCityDetailFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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

// Entering a port asks the server, once, for that port's details, whose answer brings its buildings and its mark on
// the chart up to date.
TEST_F(NpcCityArrivalTest, EnteringAPortAsksTheServerForItsDetailsOnce) {
  m_Client.ServerCommand("requests");
  SceneManager::EnterNpcCity({.CityId = kPortMerrow, .ViewOnlyStatus = false});
  m_Player.WaitOpen("NpcCity");
  m_Player.Advance(1);
  const std::vector<std::string> requests = Split(m_Client.ServerCommand("requests"), ' ');
  EXPECT_EQ(std::ranges::count(requests, "Msg.Explore.NcSyncCityDetail"), 1) << Join(requests, " ");
}

// In the port the town hall opens from research stage 3 and the exchange from stage 2 (constants 113 and 114): a
// stage short of either says what it needs and opens nothing.
using NpcCityBuildingsTest = ScreenFixture;

TEST_F(NpcCityBuildingsTest, TheHallAndTheExchangeOpenFromTheResearchStageTheyNeed) {
  SceneManager::EnterNpcCity({.CityId = kPortMerrow, .ViewOnlyStatus = false});
  m_Player.WaitOpen("NpcCity");
  // The port is found for the first time.
  m_Player.WaitOpen("FirstDiscoveredCityMask");
  m_Player.Advance(1);
  m_Player.Tap("FirstDiscoveredCityMask/MaskButton");
  m_Player.WaitClosed("FirstDiscoveredCityMask");
  struct Case {
    const char* Building;
    FormId Form;
    const char* FormName;
    int Needs;
  };
  for (const auto& [building, form, formName, needs] : {Case{"Town Hall", UIFormId::NpcCityHall, "NpcCityHall", 3},
                                                        Case{"Exchange", UIFormId::Exchange, "Exchange", 2}}) {
    SCOPED_TRACE(building);
    Get<CollegeTech>().CurResearchGroup = needs - 1;
    m_Player.Tap(Format("NpcCity/={0}", building));
    m_Player.ExpectText("Toast/Text", Format("Research up to group {0} to open this.", needs));
    m_Player.Advance(1);
    EXPECT_FALSE(IsOpen(form));
    Get<CollegeTech>().CurResearchGroup = needs;
    m_Player.Tap(Format("NpcCity/={0}", building));
    m_Player.WaitOpen(formName);
    UIExtension::CloseUIForm(form);
    m_Player.WaitClosed(formName);
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

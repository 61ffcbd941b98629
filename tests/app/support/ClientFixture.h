#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "core/world/model/UserArmyQueue.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"

namespace velmora {

// Landmarks of the sandbox's sea, for its first veteran.
inline constexpr Vector2Int kHome{470, 320};
inline constexpr Vector2Int kNearMonster{471, 323};
inline constexpr Vector2Int kMonsterBehindIsland{485, 333};

// What the process holds at one moment.
struct Footprint {
  static Footprint Measure();

  size_t SceneObjects = 0;
  size_t Views = 0;
  size_t ModelObjects = 0;
  size_t HeapBytes = 0;
};

// Sends the first fleet, with a few soldiers, without going through the forms.
void SendFleetAgainst(Vector2Int monster);
const UserArmyQueue::Army& FirstFleet();

// The whole client, logged in as the veteran and standing in the city. A logged error fails the test.
class ClientFixture : public testing::Test {
 protected:
  void SetUp() override { AwaitCity(); }
  void TearDown() override { m_Errors.Check(); }

  void AwaitCity();
  void LogInAgain();
  void PutToSea();
  // Throws when the time runs out first.
  void AdvanceUntil(const std::function<bool()>& condition, float mostSeconds);

  drive::ErrorWatch m_Errors;
  drive::GameClient m_Client;
  drive::Player m_Player{m_Client};
};

}  // namespace velmora

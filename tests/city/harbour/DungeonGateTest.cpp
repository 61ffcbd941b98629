// A dungeon's gate in the harbour that opens with progress in another dungeon: the fifth gate of citybasics.txt asks
// for admiral level 16, which the veteran has, and for ten layers of dungeon 1033002, which a settlement records.
#include <gtest/gtest.h>

#include "city/harbour/BuildingEntryBase.h"
#include "city/harbour/BuildingEntryMgr.h"
#include "core/framework/GameCore.h"
#include "core/services/SettingComponent.h"
#include "models/player/UserInfo.h"
#include "models/pve/PveModel.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int kEarlierDungeon = 1033002;

class DungeonGateTest : public ScreenFixture {};

TEST_F(DungeonGateTest, TheFifthGateOpensWhenTheEarlierDungeonIsTenLayersDeep) {
  EXPECT_FALSE(BuildingEntryMgr::CheckBuildingUnlock(BuildingID::ID_Pve_5));
  GameCore::Setting().SetMaxInt(PveModel::BestLayerKey(kEarlierDungeon), 9);
  EXPECT_FALSE(BuildingEntryMgr::CheckBuildingUnlock(BuildingID::ID_Pve_5));
  GameCore::Setting().SetMaxInt(PveModel::BestLayerKey(kEarlierDungeon), 10);
  EXPECT_TRUE(BuildingEntryMgr::CheckBuildingUnlock(BuildingID::ID_Pve_5));
}

// With the ten layers, the gate opens at exactly the admiral level it asks for and stays shut a level below.
TEST_F(DungeonGateTest, TheFifthGateOpensAtTheAdmiralLevelItAsksForAndNotBelow) {
  GameCore::Setting().SetMaxInt(PveModel::BestLayerKey(kEarlierDungeon), 10);
  Get<UserInfo>().UserLevel = 15;
  EXPECT_FALSE(BuildingEntryMgr::CheckBuildingUnlock(BuildingID::ID_Pve_5));
  Get<UserInfo>().UserLevel = 16;
  EXPECT_TRUE(BuildingEntryMgr::CheckBuildingUnlock(BuildingID::ID_Pve_5));
}

// A tap on a shut gate says what opens it: the second gate only the admiral's level 4, the fifth the level and the
// earlier dungeon's layers.
TEST_F(DungeonGateTest, AShutGateSaysWhatOpensIt) {
  Get<UserInfo>().UserLevel = 3;
  const std::pair<BuildingID, const char*> gates[] = {
      {BuildingID::ID_Pve_2, "Opens at admiral level 4."},
      {BuildingID::ID_Pve_5, "Needs admiral level 16 and floor 10 of *."},
  };
  for (const auto& [gate, says] : gates) {
    ASSERT_TRUE(BuildingEntryMgr::FindEntry(gate)->IsLocked());
    BuildingEntryMgr::FindEntry(gate)->OnEntryClick();
    m_Player.ExpectText("Toast/Text", says);
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

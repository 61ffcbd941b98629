// The reinforcement room counts the fit soldiers of the allied fleets that stand in the city, kind by kind.
#include <gmock/gmock.h>

#include "city/support/ReinforeRoomFormController.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "models/ModelManager.h"
#include "models/world/UserReinforce.h"
#include "ui/UIExtension.h"
#include "ui/ids/city/Support.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::Pair;

TEST(ReinforeRoomTest, OnlyFleetsThatStandOrFightCountAndOneKindMakesOneRow) {
  drive::GameClient client;
  drive::ErrorWatch errors;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  const auto fleet = [](EReinforceArmyStatus status, std::vector<std::pair<int, int>> fit) {
    ReinforeArmy army{.ArmyStatus = status};
    for (const auto& [id, count] : fit) army.DicSoldiers[id] = {.Garrison = count};
    return army;
  };
  using enum EReinforceArmyStatus;
  ModelManager::Get<UserReinforce>().ReceiveArmys = {
      fleet(EArmyStatusDefence, {{101, 1000}, {201, 500}}), fleet(EArmyStatusBattle, {{101, 1500}, {301, 0}}),
      fleet(EArmyStatusOnGoing, {{101, 9000}}), fleet(EArmyStatusOnBacking, {{401, 9000}})};
  EXPECT_THAT(ReinforeRoomFormController::GenSoliderNumDic(), ElementsAre(Pair(101, 2500), Pair(201, 500)));
  errors.Check();
}

// A single allied soldier already takes room: the room says what is left of its 30000, no longer its capacity alone.
TEST(ReinforeRoomTest, ASingleSoldierTakesRoom) {
  drive::GameClient client;
  drive::ErrorWatch errors;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  ReinforeArmy army{.ArmyStatus = EReinforceArmyStatus::EArmyStatusDefence};
  army.DicSoldiers[101] = {.Garrison = 1};
  ModelManager::Get<UserReinforce>().ReceiveArmys = {army};
  UIExtension::OpenUIForm(UIFormId::ReinforeRoom);
  player.WaitOpen("ReinforeRoom");
  // 29999 free, in thousands that drop what is under one.
  player.ExpectText("ReinforeRoom/VolumeValueText", "29K/30K");
  player.ExpectText("ReinforeRoom/volumeLabel", "Free room / capacity");
  errors.Check();
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

// What a journey does to the wall: damage or fire, a razed city, a lost defence.
#include "sandbox/Feature.h"
#include "sandbox/features/Wall.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// wall 500 [fire]
void Damage(Player& player, const Realm::Words& words) {
  SetWall(player, MostDurability(player) - Parse<int>(words.at(0)), words.size() > 1 && words[1] == "fire");
}

void Raze(Player& player, const Realm::Words&) {
  player.Info.IsWandering = true;
  SetWall(player, MostDurability(player), false);
  player.Push(NsMoveOutCity({.IsWandering = true}));
}

void LoseDefence(Player& player, const Realm::Words&) {
  ++player.State<Wall>().Defeats;
  player.Push(NsDefenseReimburseChanged({.ReimburseList = Relief(player)}));
}

}  // namespace VELMORA_UNITY_ID

void RegisterWallCommands(Realm& realm) {
  realm.Command("wall", Damage);
  realm.Command("raze", Raze);
  realm.Command("reimburse", LoseDefence);
}

}  // namespace velmora::sandbox

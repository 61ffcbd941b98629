// The city's wall: its durability, fires, the rebirth of a razed city, and relief after a lost defence.
#include "sandbox/features/Wall.h"

#include "data/TableConst.h"
#include "messages/Defense.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Research.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kLeastDurability = 1000;
constexpr int kReliefOfEachResource = 5000;
constexpr int kReliefItems = 2;

// The wall stores damage, not what is left, so a higher maximum raises the present value as well.
// Damage beyond the maximum shows as 0: 1200 on a wall of 1000 does not give -200.
PbDurable Durability(Player& player) {
  const Wall& wall = player.State<Wall>();
  return PbDurable({.DurableValue = std::max(MostDurability(player) - wall.Damage, 0),
                    .DurableMax = MostDurability(player),
                    .IsOnFire = wall.IsOnFire,
                    .IsNeedRebirth = player.Info.IsWandering});
}

void PutOutFire(Player& player, const NcPutOutFire&) { SetWall(player, player.State<Wall>().Damage, false); }

// The city comes back where it was.
NsMoveCity Rebirth(Player& player, const NcCityRebirth&) {
  Require(player.Info.IsWandering, "The city has its place.");
  // The flag must be cleared before SetWall, which pushes the wall's state including
  // IsNeedRebirth.
  player.Info.IsWandering = false;
  SetWall(player, 0, false);
  return NsMoveCity({.Position = player.Info.Pos, .Type = EMoveCityType::McRebirth});
}

NsDefenseReimburseChanged ClaimRelief(Player& player, const NcGetDefenseReimburse&) {
  // Each defeat pays in full: three of them bring 15000 of each resource and 6 items. Without
  // defeats the loop does not run.
  for (const PbDefenseReimburse& relief : Relief(player)) {
    for (const PbResource& resource : relief.ResourceList) AddMoney(player, EMoneyType{resource.Type}, resource.Num);
    AddItem(player, GetIntConst(TableConst::DefenseReimburseItem), relief.PropNum);
  }
  // Relief is counted from Defeats, so resetting it is what prevents a second claim. The empty
  // answer then leaves the client no relief to show.
  player.State<Wall>().Defeats = 0;
  return NsDefenseReimburseChanged();
}

}  // namespace VELMORA_UNITY_ID

// A player without the research still has a wall of 1000.
int MostDurability(Player& player) {
  return std::max(TechValue(player, TechnologyAttributeType::EtCityDefenseValue), kLeastDurability);
}

// Stores the damage as given, without limits; Durability does the clamping when it is read.
void SetWall(Player& player, int damage, bool isOnFire) {
  player.State<Wall>().Damage = damage;
  player.State<Wall>().IsOnFire = isOnFire;
  player.Push(NsDurableChanged({.Durable = Durability(player)}));
}

std::vector<PbDefenseReimburse> Relief(Player& player) {
  using enum EMoneyType;
  PbDefenseReimburse relief({.BattleTicks = player.Now(), .PropNum = kReliefItems});
  for (const EMoneyType type : {MtFish, MtWood, MtStone, MtIron})
    relief.ResourceList.push_back(PbResource({.Type = EnumValue(type), .Num = kReliefOfEachResource}));
  // The reliefs are equal copies, as only their number is saved. BattleTicks is therefore the time
  // of asking, and no defeats give an empty list.
  return std::vector(player.State<Wall>().Defeats, relief);
}

void RegisterWall(Realm& realm) {
  realm.On([](Player& player, const NcSyncDurable&) { return NsSyncDurable({.Durable = Durability(player)}); });
  realm.On([](Player& player, const NcSyncDefenseReimburse&) {
    return NsSyncDefenseReimburse({.ReimburseList = Relief(player)});
  });
  realm.On(PutOutFire);
  realm.On(Rebirth);
  realm.On(ClaimRelief);
}

}  // namespace velmora::sandbox

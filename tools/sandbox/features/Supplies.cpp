// The money, items and soldiers that a character starts with.
#include "data/rows/DRMainhero.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/Research.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

struct Allowance {
  std::vector<int64_t> Moneys;  // Gold, diamonds, iron, fish, wood, stone, alliance coins.
  int OfEachItem;
  int SoldiersOfEachKind;
  int WoundedOfEachType;
};

const Allowance kVeteran = {{500'000, 20'000, 800'000, 1'200'000, 1'000'000, 900'000, 5000}, 20, 2000, 150};
const Allowance kNewcomer = {{2000, 200, 5000, 10'000, 10'000, 5000, 0}, 2, 100, 0};

bool IsStarterItem(const DRSlgprop& item) {
  const auto type = static_cast<EItemType>(item.Type);
  return type == EItemType::ItGeneralTimeReduction || type == EItemType::ItFreeTime ||
         type == EItemType::ItImmediateCompletion;
}

// The four unlocking attributes follow the order of the soldier types, and their value ends in the highest tier.
int HighestTier(const Player& player, int soldierType) {
  const int attribute = EnumValue(TechnologyAttributeType::EtUnlockSwordsman) + soldierType - 1;
  return TechValue(player, static_cast<TechnologyAttributeType>(attribute)) % kSoldierIdsPerType;
}

void CreateSoldiers(Player& player, const Allowance& allowance) {
  for (int type = 1; type < EnumValue(ESoldierType::StNum); ++type) {
    player.Info.AddProduceSoldiers().SoldierType = static_cast<ESoldierType>(type);
  }

  float power = 0;
  for (const DRSoldier& soldier : Rows<DRSoldier>()) {
    if (soldier.TypeLevel > HighestTier(player, soldier.Type)) continue;
    PbUserSoldier& stock = SoldiersOf(player, soldier.Id);
    stock.Garrison = allowance.SoldiersOfEachKind;
    stock.Injuer = soldier.TypeLevel == 1 ? allowance.WoundedOfEachType : 0;
    power += soldier.Battlepower * static_cast<float>(stock.Garrison);
  }
  AddStatistic(player, EStatisticsattr::PA_ArmyCombatPower, ToInt(power));
  AddStatistic(player, EStatisticsattr::PA_TotalCombatPower, ToInt(power));
}

bool IsStoryToken(const DRSlgprop& item) {
  return std::ranges::any_of(
      Rows<DRMainhero>(), [&item](const DRMainhero& hero) { return hero.FragmentId == item.Id && !IsHired(hero.Id); });
}

void CreateSupplies(Player& player, const Created&) {
  const Allowance& allowance = player.IsVeteran ? kVeteran : kNewcomer;
  player.Moneys = allowance.Moneys;
  for (const DRSlgprop& item : Rows<DRSlgprop>()) {
    const bool isOnAPage = item.Page >= 0;
    if (!IsStarterItem(item) && !(player.IsVeteran && isOnAPage && !IsStoryToken(item))) continue;
    player.Info.SlgProps.push_back(PbSlgprop({.Id = item.Id, .Count = allowance.OfEachItem}));
  }
  CreateSoldiers(player, allowance);
}

}  // namespace VELMORA_UNITY_ID

void RegisterSupplies(Realm& realm) { realm.Listen(CreateSupplies); }

}  // namespace velmora::sandbox

// The money, items and soldiers that a character starts with, and what the city makes of its own as time goes on.
#include "data/TableConst.h"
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

// The city's output: the base rate of the constants and what research adds to it, raised by the player's bonus, as the
// city hall shows it. It is handed over in parts, with the effect of production, and counts on while the captain is
// away.
constexpr int64_t kOutputHandedEvery = 10 * kTicksPerMinute;

struct CityOutput {
  // Until when the output has been handed over; 0 before the first count.
  int64_t CountedTo = 0;
  VELMORA_SAVED(CountedTo)
};

struct Yield {
  EMoneyType Money;
  TableConst BaseRate;
  TechnologyAttributeType Research;
  EPlayerAttr Bonus;
};

constexpr Yield kYields[] = {
    {EMoneyType::MtFish, TableConst::BaseIncomeFish, TechnologyAttributeType::EtFishProductValue,
     EPlayerAttr::PA_FoodProduction},
    {EMoneyType::MtWood, TableConst::BaseIncomeWood, TechnologyAttributeType::EtWoodProductValue,
     EPlayerAttr::PA_WoodProduction},
    {EMoneyType::MtStone, TableConst::BaseIncomeStone, TechnologyAttributeType::EtStoneProductValue,
     EPlayerAttr::PA_StoneProduction},
    {EMoneyType::MtIron, TableConst::BaseIncomeIron, TechnologyAttributeType::EtIronProductValue,
     EPlayerAttr::PA_IronProduction},
};

CityOutput& OutputOf(Player& player) {
  CityOutput& output = player.State<CityOutput>();
  if (output.CountedTo == 0) output.CountedTo = player.Now();
  return output;
}

int64_t NextOutput(Player& player) { return OutputOf(player).CountedTo + kOutputHandedEvery; }

void HandOverOutput(Player& player) {
  CityOutput& output = OutputOf(player);
  const double hours = static_cast<double>(player.Now() - output.CountedTo) / kTicksPerHour;
  for (const Yield& yield : kYields) {
    const double bonus = 1 + AttrOf(player, yield.Bonus) / kPerMille;
    const double perHour = (GetIntConst(yield.BaseRate) + TechValue(player, yield.Research)) * bonus;
    AddMoney(player, yield.Money, static_cast<int64_t>(perHour * hours), /*isProduce=*/true);
  }
  output.CountedTo = player.Now();
}

}  // namespace VELMORA_UNITY_ID

void RegisterSupplies(Realm& realm) {
  realm.Listen(CreateSupplies);
  realm.Schedule(NextOutput, HandOverOutput);
}

}  // namespace velmora::sandbox

// Who a character is at first: name, level, icons, home, buildings and base attributes. Action power recovers.
#include <span>

#include "data/rows/DRKingcity.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "data/rows/DRStatisticsattributes.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Allies.h"
#include "worldgen/WorldGenerator.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr const char* kVeteranNames[] = {"Marlow", "Isolde", "Corvin", "Thessaly"};
constexpr int kVeteranLevel = 25;
constexpr int kHomesInARow = 4;
constexpr int kCellsBetweenHomes = 4;
constexpr int kBaseFleetSize = 1000;
constexpr int kBaseClinicBeds = 2000;
constexpr int64_t kTicksPerActionPoint = 5 * kTicksPerMinute;
constexpr int kGreatKingCity = 1;

struct Recovery {
  int64_t NextPointAt = Realm::kNever;
  VELMORA_SAVED(NextPointAt)
};

std::string VeteranName(int ordinal) {
  const int round = ordinal / CountOf(kVeteranNames);
  return kVeteranNames[ordinal % CountOf(kVeteranNames)] + (round > 0 ? std::to_string(round + 1) : "");
}

// Rows that run away from the islands of the home waters.
PbVector2 HomeCell(int ordinal) {
  return PbVector2({.X = worldgen::kHomeWaters.x + ordinal % kHomesInARow * kCellsBetweenHomes,
                    .Y = worldgen::kHomeWaters.y - ordinal / kHomesInARow * kCellsBetweenHomes});
}

void CreateProfile(Player& player, const Created&) {
  PbUserInfo& info = player.Info;
  // The allies of the first veteran live outside the rows of homes.
  const auto& allies = player.GetRealm().State<Allies>().Ids;
  const int ordinal =
      static_cast<int>(std::ranges::count_if(player.GetRealm().Players(),
                                             [&](const Player* each) { return !Contains(allies, each->Id()); })) -
      1;
  info.Pos = HomeCell(ordinal);
  info.Level = 1;
  if (player.IsVeteran) {
    info.UserName = VeteranName(ordinal);
    info.RenameTimes = 1;
    info.Level = std::min(kVeteranLevel, HighestId<DRMainlord>());
    info.Exp = Row<DRMainlord>(info.Level).Exp / 3;
    info.CreateTick -= 90 * kTicksPerDay;
  } else {
    info.InBirthShield = true;
    info.ShieldValidity = player.Now() + 3 * kTicksPerDay;
  }

  for (const DRLordhead& head : Rows<DRLordhead>()) {
    if (player.IsVeteran || info.UserIcons.empty()) info.UserIcons.push_back(head.Id);
  }
  info.UserIcon = info.UserIcons.at(0);
  info.TalentPoint = Row<DRMainlord>(info.Level).TalentPoint;
  info.ActionPower = Row<DRMainlord>(info.Level).Activ;

  // The client reads these records without asking whether they are there.
  info.ArmyQueues.Mutable();
  info.ChargeInfo.Mutable();
  info.AddBuildingQueue();
}

// The veteran's captaincy has the bonuses that the lesser king cities' table gives their holders, a tenth more of
// each of the four resources' output, so that a figure that leaves a production bonus out differs from one that
// counts it.
void GiveLesserKingCityEffects(Player& player) {
  for (const DRKingcity& city : Rows<DRKingcity>()) {
    if (city.KingCityType == kGreatKingCity) continue;
    for (const DRKingcity::Effect& effect : city.effect) {
      if (effect.KingCityEffect > 0 && effect.KingCityEffect < std::ssize(player.Info.UserAttr))
        AddAttr(player, static_cast<EPlayerAttr>(effect.KingCityEffect), effect.KingCityEffectValue);
    }
  }
}

// The veteran's research takes a share off what a training, a research and a cure cost and off how long each kind
// of soldier trains, and gives the clinic more beds, so that a figure that leaves a bonus out reads otherwise: an
// eighth or a quarter (125 or 250 of 1000), which single precision holds exactly, as the client's preview and the
// server's charge both work it.
void GiveVeteranBonuses(Player& player) {
  using enum EPlayerAttr;
  constexpr std::pair<EPlayerAttr, int> kBonuses[] = {
      {PA_TrainResourceRate, 125},        {PA_ResearchResourceRate, 125},    {PA_ClinicResourceReduce, 250},
      {PA_ClinicContainRate, 250},        {PA_TrainSwordManTimeReduce, 250}, {PA_TrainGunnerTimeReduce, 250},
      {PA_TrainGrenadierTimeReduce, 250}, {PA_TrainCannonTimeReduce, 250}};
  for (const auto& [attr, num] : kBonuses) AddAttr(player, attr, num);
}

// The veteran has a bonus of each kind that a figure shows, and each kind of soldier and each resource a figure of its
// own, so that one read in place of another, or left out, shows. Rates are in thousandths.
void GiveVeteranFigureBonuses(Player& player) {
  using enum EPlayerAttr;
  using Bonus = std::pair<EPlayerAttr, int>;
  // By kind of soldier: attack and life added outright, the shares of each shown beside them, the load added to each
  // soldier and the rate on the whole, and the places that one order may hold and the rate on them.
  static constexpr Bonus kSwordsmen[] = {
      {PA_SwordRate, 3},     {PA_SwordManHPRate, 7},      {PA_Sword, 100},        {PA_SwordManHP, 150},
      {PA_SwordManCarry, 2}, {PA_SwordManCarryRate, 250}, {PA_TrainSwordMan, 10}, {PA_TrainSwordManRate, 125}};
  static constexpr Bonus kMusketeers[] = {{PA_GunnerAttackRate, 4}, {PA_GunnerHPRate, 8},     {PA_GunnerAttack, 110},
                                          {PA_GunnerHP, 160},       {PA_GunnerCarry, 3},      {PA_GunnerCarryRate, 125},
                                          {PA_TrainGunner, 20},     {PA_TrainGunnerRate, 250}};
  static constexpr Bonus kGrenadiers[] = {{PA_GrenadierAttackRate, 5}, {PA_GrenadierHPRate, 9},
                                          {PA_GrenadierAttack, 120},   {PA_GrenadierHP, 170},
                                          {PA_GrenadierCarry, 4},      {PA_GrenadierCarryRate, 375},
                                          {PA_TrainGrenadier, 30},     {PA_TrainGrenadierRate, 375}};
  static constexpr Bonus kArtillery[] = {{PA_CannonAttackRate, 6}, {PA_CannonHPRate, 10},    {PA_CannonAttack, 130},
                                         {PA_CannonHP, 180},       {PA_CannonCarry, 5},      {PA_CannonCarryRate, 500},
                                         {PA_TrainCannon, 40},     {PA_TrainCannonRate, 500}};
  // A fleet's size, and the soldiers that a rally musters.
  static constexpr Bonus kFleets[] = {{PA_MaxArmySoldierRate, 200}, {PA_BuildUpSoldierCount, 300}};
  // Each order's own march speed, over the general one.
  static constexpr Bonus kSpeeds[] = {{PA_CollotionMarchSpeedUp, 50}, {PA_MonsterMarchSpeedUp, 20},
                                      {PA_OccupyMarchSpeedUp, 30},    {PA_DefendMarchSpeedUp, 40},
                                      {PA_GrabMarchSpeedUp, 60},      {PA_AttackCityMarchSpeedUp, 70}};
  // Each resource's own keep and rate, over the general ones.
  static constexpr Bonus kStores[] = {{PA_StoreKeepFood, 10000},   {PA_StoreKeepWood, 20000},
                                      {PA_StoreKeepIron, 30000},   {PA_StoreKeepStore, 40000},
                                      {PA_StoreKeepRateFood, 250}, {PA_StoreKeepRateWood, 125},
                                      {PA_StoreKeepRateIron, 375}, {PA_StoreKeepRateStore, 500}};
  using Bonuses = std::span<const Bonus>;
  for (const Bonuses bonuses : {Bonuses(kSwordsmen), Bonuses(kMusketeers), Bonuses(kGrenadiers), Bonuses(kArtillery),
                                Bonuses(kFleets), Bonuses(kSpeeds), Bonuses(kStores)}) {
    for (const auto& [attr, num] : bonuses) AddAttr(player, attr, num);
  }
}

void CreateAttributes(Player& player, const Created&) {
  player.Info.UserAttr.resize(Rows<DRPartsattributelibrary>().size());
  player.Info.StatisticsAttr.resize(Rows<DRStatisticsattributes>().size());
  AddAttr(player, EPlayerAttr::PA_MaxArmySoldierCount, kBaseFleetSize);
  AddAttr(player, EPlayerAttr::PA_ClinicContain, kBaseClinicBeds);
  if (!player.IsVeteran) return;
  GiveLesserKingCityEffects(player);
  GiveVeteranBonuses(player);
  GiveVeteranFigureBonuses(player);
}

// The iron mine, the quarry, the sawmill and the fishery were last emptied when the city was founded.
void CreateBuildings(Player& player, const Created&) {
  for (const EBuildingType type : EnumValues<EBuildingType>()) {
    if (type == EBuildingType::BtNone || type == EBuildingType::BtNull || type == EBuildingType::BtEnd) continue;
    PbBuilding& building = player.Buildings.Buildings.emplace_back(PbBuilding({.Type = type, .Level = 1}));
    if (type >= EBuildingType::BtIron && type <= EBuildingType::BtFishingfactory)
      building.ProduecRes = PbProduceRes({.LastColectTimeStamp = player.Now()});
  }
}

// The wait starts when a point is first found missing.
int64_t NextActionPointAt(Player& player) {
  int64_t& next = player.State<Recovery>().NextPointAt;
  if (player.Info.ActionPower >= Row<DRMainlord>(player.Info.Level).Activ) {
    next = Realm::kNever;
  } else if (next == Realm::kNever) {
    next = player.Now() + kTicksPerActionPoint;
  }
  return next;
}

void RecoverActionPoint(Player& player) {
  AddActionPower(player, 1);
  player.State<Recovery>().NextPointAt += kTicksPerActionPoint;
}

}  // namespace VELMORA_UNITY_ID

void RegisterProfile(Realm& realm) {
  realm.Listen(CreateProfile);
  realm.Listen(CreateAttributes);
  realm.Listen(CreateBuildings);
  realm.Schedule(NextActionPointAt, RecoverActionPoint);
}

}  // namespace velmora::sandbox

/*
 * Changes what a player owns and pushes the messages that tell the client. Charge and Grant decide
 * what is to move and leave it to the Add functions to update the Player and push. ChargeOutright
 * first turns missing resources and waiting time into diamonds, then goes through Charge. AddExp
 * can lead back into the Add functions through the loot of a level-up. SoldiersOf only hands out a
 * reference, so a caller that changes the stock has to call PushSoldiers afterwards.
 */
#include "sandbox/Economy.h"

#include "base/Log.h"
#include "data/TableConst.h"
#include "messages/Admiral.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// Indexed like Player::Moneys.
constexpr ErrorCode kErrNotEnoughMoney[] = {ErrorCode::ErrNotEnoughGold,      ErrorCode::ErrNotEnoughDiamond,
                                            ErrorCode::ErrNotEnoughIron,      ErrorCode::ErrNotEnoughFish,
                                            ErrorCode::ErrNotEnoughWood,      ErrorCode::ErrNotEnoughStone,
                                            ErrorCode::ErrNotEnoughLeagueCoin};

constexpr int kItemsAdded = 1;
constexpr int kItemsRemoved = 2;

struct Conversion {
  EMoneyType Money;
  TableConst PerDiamond;
};

constexpr Conversion kResourcesForDiamonds[] = {{EMoneyType::MtFish, TableConst::ResourceConversionFish},
                                                {EMoneyType::MtWood, TableConst::ResourceConversionWood},
                                                {EMoneyType::MtStone, TableConst::ResourceConversionStone},
                                                {EMoneyType::MtIron, TableConst::ResourceConversionIron},
                                                {EMoneyType::MtGold, TableConst::ResourceConversionGold}};

// Value 1 has index 0; MtNone and MtNum only mark the ends and are refused.
int MoneyIndex(EMoneyType type) {
  Require(type > EMoneyType::MtNone && type < EMoneyType::MtNum, "No such money.");
  return EnumValue(type) - 1;
}

// Adds in 64 bits, so nothing overflows before the clamp: 5 and -8 give 0, 2147483000 and 1000
// give 2147483647.
int Sum(int held, int amount) { return static_cast<int>(std::clamp<int64_t>(int64_t{held} + amount, 0, INT32_MAX)); }

// The new value, as the client is told it.
PbUserAttr AddAt(std::vector<int32_t>& values, int index, int amount) {
  int32_t& value = *ElementAt(values, index);
  value = Sum(value, amount);
  return PbUserAttr({.Type = index, .Num = value});
}

Ptr<PbSlgprop> FindItem(Player& player, int itemId) {
  return FindIf(player.Info.SlgProps, [&](const PbSlgprop& item) { return item.Id == itemId; });
}

}  // namespace VELMORA_UNITY_ID

// Every check comes before the first deduction, so a refused cost leaves the player unchanged.
void Charge(Player& player, const Cost& cost) {
  for (const auto& [type, amount] : cost.Money) {
    Require(amount >= 0, "A negative price.");
    Require(MoneyOf(player, type) >= amount, "Not enough money.", kErrNotEnoughMoney[MoneyIndex(type)]);
  }
  for (const auto& [itemId, count] : cost.Items) {
    Require(count >= 0, "A negative number of items.");
    Require(ItemCount(player, itemId) >= count, "Not enough items.", ErrorCode::ErrNotEnoughItem);
  }
  Require(player.Info.ActionPower >= cost.ActionPower, "Not enough action power.", ErrorCode::ErrLackOfActionPower);

  for (const auto& [type, amount] : cost.Money) AddMoney(player, type, -amount);
  for (const auto& [itemId, count] : cost.Items) AddItem(player, itemId, -count);
  AddActionPower(player, -cost.ActionPower);
}

void Charge(Player& player, EMoneyType type, int64_t amount) { Charge(player, {.Money = {{type, amount}}}); }

// The price is per started minute: 60 seconds give (60 + 59) / 60 = 1, and 61 give 2. Part of a
// second is dropped, and negative ticks cost nothing.
int64_t DiamondsFor(int64_t ticks) {
  return GetIntConst(TableConst::SpeedUpDiamonds) * ((std::max<int64_t>(ticks, 0) / kTicksPerSecond + 59) / 60);
}

// The callee lowers the amounts in its own copy, so shortOf keeps the original price.
void ChargeOutright(Player& player, Cost price, int64_t ticks) { ChargeOutright(player, price, ticks, price); }

// Takes what the player holds and covers the rest in diamonds. With 100 wood due, 40 held and 25
// wood to a diamond, the shortage of 60 costs CeilToInt(2.4) = 3 diamonds, and 40 wood is taken.
// An amount in shortOf replaces the price when the shortage is worked out: 80 would make it 40, so
// 2 diamonds. Each resource is rounded up separately.
void ChargeOutright(Player& player, Cost price, int64_t ticks, const Cost& shortOf) {
  int64_t diamonds = DiamondsFor(ticks);
  for (const Conversion& resource : kResourcesForDiamonds) {
    const auto need = price.Money.find(resource.Money);
    if (need == price.Money.end()) continue;
    const int64_t held = MoneyOf(player, resource.Money);
    const auto listed = shortOf.Money.find(resource.Money);
    const int64_t shortage =
        std::max<int64_t>((listed == shortOf.Money.end() ? need->second : listed->second) - held, 0);
    diamonds += CeilToInt(static_cast<float>(shortage) / GetFloatConst(resource.PerDiamond));
    need->second = std::min(need->second, held);
  }
  price.Money[EMoneyType::MtDiamond] += diamonds;
  Charge(player, price);
}

void RefundHalf(Player& player, const Cost& price) {
  for (const auto& [type, amount] : price.Money) {
    // Integer division rounds down, so 5 returns 2 and 1 would return nothing. Items and action
    // power are not refunded.
    if (amount > 1) AddMoney(player, type, amount / 2);
  }
}

// The type decides what loot.Id means: a money type, an item or a hero. A hero is granted once,
// whatever Num says.
void Grant(Player& player, const PbLootResult& loot) {
  switch (static_cast<LootGoodsType>(loot.Type)) {
    case LootGoodsType::Money: return AddMoney(player, static_cast<EMoneyType>(loot.Id), loot.Num);
    case LootGoodsType::Slgprop:
    case LootGoodsType::SlgheroFragment:
    case LootGoodsType::TitleDeep: return AddItem(player, loot.Id, loot.Num);
    case LootGoodsType::Slghero: return AddHero(player, loot.Id);
    default: Log::Warning("The sandbox cannot grant goods of type {0}.", loot.Type);
  }
}

std::vector<PbLootResult> GrantLoot(Player& player, LootType type, int id) {
  std::vector<PbLootResult> results;
  for (const LootResult& loot : LootUtil::GetLootGoodListStatic(type, id)) {
    Grant(player, results.emplace_back(PbLootResult({.Id = loot.Id, .Type = loot.Type, .Num = loot.Num})));
  }
  return results;
}

int64_t MoneyOf(Player& player, EMoneyType type) { return player.Moneys.at(MoneyIndex(type)); }

void AddMoney(Player& player, EMoneyType type, int64_t amount, bool isProduce) {
  if (amount == 0) return;
  int64_t& total = player.Moneys.at(MoneyIndex(type));
  total = std::max<int64_t>(total + amount, 0);
  // The bit is the enumeration's value, not the index in Moneys: value 3 sets 8 and lives at index
  // 2. Count holds the new balance, not the difference.
  const PbSyncMoney change({.BitFlag = 1 << EnumValue(type), .Count = {total}});
  player.Push(NsSyncUserInfo({.Money = change, .IsProduce = isProduce}));
}

int ItemCount(Player& player, int itemId) {
  const auto item = FindItem(player, itemId);
  return item ? item->Count : 0;
}

void AddItem(Player& player, int itemId, int count) {
  const int held = ItemCount(player, itemId);
  // The change that is left after clamping: taking 5 from 3 is a change of -3.
  const int change = Sum(held, count) - held;
  if (change == 0) return;

  // Stacks that reach zero are erased below, so holding none means there is no entry yet.
  if (held == 0) player.Info.SlgProps.push_back(PbSlgprop({.Id = itemId, .New = true}));
  PbSlgprop& item = *FindItem(player, itemId);
  item.Count += change;
  const int operation = change > 0 ? kItemsAdded : kItemsRemoved;
  const PbSlgprop entry({.Id = itemId, .Count = std::abs(change), .New = item.New, .OperateType = operation});
  player.Push(NsItemsChange({.SlgProps = {entry}}));
  // Comes after entry is built, since erasing can invalidate item.
  std::erase_if(player.Info.SlgProps, [](const PbSlgprop& prop) { return prop.Count == 0; });
}

void AddActionPower(Player& player, int amount) {
  if (amount == 0) return;
  const int power = player.Info.ActionPower = Sum(player.Info.ActionPower, amount);
  const auto direction = amount > 0 ? EActionPowerChangeType::ApctIncrease : EActionPowerChangeType::ApctDecrease;
  player.Push(NsUserActionPowerChange({.ChangeType = direction, .ChangeNum = std::abs(amount), .CurrentValue = power}));
}

void AddExp(Player& player, int exp) {
  PbUserInfo& info = player.Info;
  const int oldLevel = info.Level;
  info.Exp = Sum(info.Exp, exp);
  // Exp counts from the start of the current level. With 100 needed at level 1 and 250 at level 2,
  // a gain of 400 from zero ends at level 3 with 50 left. The last level has no next row, so exp
  // piles up there.
  while (FindRow<DRMainlord>(info.Level + 1) && info.Exp >= Row<DRMainlord>(info.Level).Exp) {
    info.Exp -= Row<DRMainlord>(info.Level++).Exp;
  }

  if (info.Level == oldLevel) return player.Push(NsSyncUserExp({.EXP = info.Exp}));

  player.Push(NsOnLevelUp({.Level = info.Level, .EXP = info.Exp}));
  // What the level-up panel shows for each level gained: its reward, which goes into the bag, and its talent points.
  // The rest of the row (the most action power, the free speed-up, the treasures' slots) the client reads from the
  // level itself.
  for (int level = oldLevel + 1; level <= info.Level; ++level) {
    const DRMainlord& row = Row<DRMainlord>(level);
    if (row.LevelReward > 0) GrantLoot(player, LootType{row.LevelRewardType}, row.LevelReward);
  }
  // TalentPoint in the table is a running total, so one subtraction covers all the levels gained.
  const int points = Row<DRMainlord>(info.Level).TalentPoint - Row<DRMainlord>(oldLevel).TalentPoint;
  if (points != 0) {
    info.TalentPoint = Sum(info.TalentPoint, points);
    player.Push(NsTalentPointChange({.TalentPoint = info.TalentPoint}));
  }
}

void AddHero(Player& player, int heroId) {
  const DRMainhero& row = Row<DRMainhero>(heroId);
  // A hero already owned becomes fragments, announced as an item change instead of NsHeroGet.
  if (FindIf(player.Info.Heros, [&](const PbHero& hero) { return hero.TableId == heroId; })) {
    return AddItem(player, row.FragmentId, row.FragmentCount);
  }
  const PbHero hero({.TableId = heroId, .Level = 1, .ConferringId = row.Conferringid, .StarTempId = row.Starid});
  player.Info.Heros.push_back(hero);
  player.Push(NsHeroGet({.Hero = hero}));
}

int AttrOf(Player& player, EPlayerAttr attr) { return *ElementAt(player.Info.UserAttr, EnumValue(attr)); }

// The share left after a reduction: a quarter of kPerMille gives 0.75, and anything from kPerMille
// up gives 0.
float Reduced(Player& player, EPlayerAttr attr) {
  return 1 - Clamp01(static_cast<float>(AttrOf(player, attr)) / kPerMille);
}

void AddAttr(Player& player, EPlayerAttr attr, int amount) {
  player.Push(NsSyncUserAttr({.Attrs = {AddAt(player.Info.UserAttr, EnumValue(attr), amount)}}));
}

// Replaces what was granted before with what is due now, sending only the differences. Granted {1:
// 10, 2: 5} and due {1: 15} change attribute 1 by 5 and attribute 2 by -5. Since granted then
// becomes due, a second call with the same due sends nothing.
void SettleAttrs(Player& player, std::map<int32_t, int32_t>& granted, std::map<int32_t, int32_t> due) {
  std::map<int32_t, int32_t> change = due;
  for (const auto& [attr, amount] : granted) change[attr] -= amount;
  for (const auto& [attr, amount] : change) {
    if (amount != 0) AddAttr(player, static_cast<EPlayerAttr>(attr), amount);
  }
  granted = std::move(due);
}

void AddStatistic(Player& player, EStatisticsattr statistic, int amount) {
  player.Push(NsSyncUserAttr({.StatisticsAttrs = {AddAt(player.Info.StatisticsAttr, EnumValue(statistic), amount)}}));
  if (statistic == EStatisticsattr::PA_TotalCombatPower && amount > 0) {
    player.GetRealm().Raise(player, PowerGained{amount});
  }
}

void CountBeastBeaten(Player& player, int level) {
  constexpr int kCountedLevels = 30;
  AddStatistic(player, EStatisticsattr::PA_BeatMonsterNum, 1);
  if (level < 1 || level > kCountedLevels) return;
  // Relies on the statistics per level being numbered consecutively: level 7 is Lv1 plus 6.
  AddStatistic(player, EStatisticsattr{EnumValue(EStatisticsattr::PA_BeatMonsterNumLv1) + level - 1}, 1);
}

// Creates an entry on the first request for a kind. Do not hold the reference across a request for
// another kind, which may grow the list and move its entries.
PbUserSoldier& SoldiersOf(Player& player, int soldierId) {
  const auto stock = FindIf(player.Info.Soldiers, [&](const PbUserSoldier& kind) { return kind.TableId == soldierId; });
  if (stock) return *stock;
  return player.Info.Soldiers.emplace_back(PbUserSoldier({.TableId = Row<DRSoldier>(soldierId).Id}));
}

void PushSoldiers(Player& player) { player.Push(NsUserSoldiers({.Soldiers = player.Info.Soldiers})); }

}  // namespace velmora::sandbox

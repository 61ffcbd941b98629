// What a player owns. Each change is pushed to the client.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/LootUtil.h"
#include "data/PlayerAttributes.h"
#include "messages/Common.h"
#include "messages/Forward.h"

namespace velmora::sandbox {

class Player;

struct Cost {
  std::map<Msg::EMoneyType, int64_t> Money;
  std::map<int, int> Items;  // By row of Slgprop.
  int ActionPower = 0;
};

// Takes all of the cost, or refuses with the error for the first thing that is short and takes nothing.
void Charge(Player& player, const Cost& cost);
void Charge(Player& player, Msg::EMoneyType type, int64_t amount);
// The diamonds that buy this much time: the constant's price for each minute begun.
int64_t DiamondsFor(int64_t ticks);
// Diamonds pay for the time, and for what the stores lack of the price's resources.
void ChargeOutright(Player& player, Cost price, int64_t ticks);
// The same, with the stores' shortfall priced from another price, such as the one before the player's bonus.
void ChargeOutright(Player& player, Cost price, int64_t ticks, const Cost& shortOf);
// What a cancellation gives back: half of the money of the price, and none of its items.
void RefundHalf(Player& player, const Cost& price);

// Money, items and heroes.
void Grant(Player& player, const Msg::PbLootResult& loot);
// Rolls a reward of the tables, grants it, and returns what it came to.
std::vector<Msg::PbLootResult> GrantLoot(Player& player, LootType type, int id);

// An amount may be negative, and nothing falls below 0.
int64_t MoneyOf(Player& player, Msg::EMoneyType type);
void AddMoney(Player& player, Msg::EMoneyType type, int64_t amount, bool isProduce = false);
int ItemCount(Player& player, int itemId);
void AddItem(Player& player, int itemId, int count);
void AddActionPower(Player& player, int amount);
// Raises the level as far as the experience reaches.
void AddExp(Player& player, int exp);
// One that the player already has comes as fragments.
void AddHero(Player& player, int heroId);

// Attributes that are shares or rates are kept in thousandths.
constexpr float kPerMille = 1000;
int AttrOf(Player& player, EPlayerAttr attr);
// The part of a cost or a wait that is left after an attribute has taken its thousandths off, from 0 to 1.
float Reduced(Player& player, EPlayerAttr attr);
void AddAttr(Player& player, EPlayerAttr attr, int amount);
// For what the account holds while something is fitted or worn: `granted` holds what the account has of it now, by
// attribute, and becomes `due`. Only the attributes that change are touched and told to the client.
void SettleAttrs(Player& player, std::map<int32_t, int32_t>& granted, std::map<int32_t, int32_t> due);
void AddStatistic(Player& player, EStatisticsattr statistic, int amount);
// A beast sunk: the count of all beasts and that of its level, which the hunting tasks read.
void CountBeastBeaten(Player& player, int level);

// The stock of one row of Soldier, to read or change. Call PushSoldiers unless another message carries the change.
Msg::PbUserSoldier& SoldiersOf(Player& player, int soldierId);
void PushSoldiers(Player& player);

}  // namespace velmora::sandbox

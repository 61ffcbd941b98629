/*
 * Turns loot records and newly joined heroes into the one reward form that the draw screens show;
 * a joined hero counts as one new item.
 */
#include "models/heroes/HeroScreenParams.h"

#include "data/LootResult.h"
#include "messages/Common.h"

namespace velmora {

LuckDrawReward LuckDrawReward::FromLoot(const Msg::PbLootResult& loot, bool isHero) {
  return {isHero, {.ID = loot.Id, .Num = loot.Num, .New = loot.New, .ItemType = LootGoodsType{loot.Type}}};
}

LuckDrawReward LuckDrawReward::FromHero(int heroId) {
  return {true, {.ID = heroId, .Num = 1, .New = true, .ItemType = LootGoodsType::Slghero}};
}

}  // namespace velmora

#include "models/heroes/HeroScreenParams.h"

#include "messages/Common.h"

namespace velmora {

LuckDrawReward LuckDrawReward::FromLoot(const Msg::PbLootResult& loot, bool isHero) {
  return {isHero, {.ID = loot.Id, .Num = loot.Num, .New = loot.New, .ItemType = LootGoodsType{loot.Type}}};
}

}  // namespace velmora

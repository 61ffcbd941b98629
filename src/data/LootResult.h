#pragma once

#include "base/Enum.h"

namespace velmora {

// What a reward is. LootFix and LootWeight name a row to roll; everything else is the goods themselves.
VELMORA_ENUM(LootGoodsType, None, Invild = None, Entity, LootFix, LootWeight, DynamicRandom, Condition, Behavior, Trait,
             Money, Atrribute, BehaviorGroup, Profession, PriceId, Slgprop, Slghero, SlgheroFragment, TitleDeep, Part,
             Other = 100);

struct LootResult {
  LootGoodsType GoodsType() const { return static_cast<LootGoodsType>(Type); }
  bool operator==(const LootResult&) const = default;

  int Id = 0;
  int Type = 0;
  int Num = 0;
  bool New = false;  // Only the server sets it.
};

}  // namespace velmora

/*
 * Ties together the values that stand for the same resource in different places: template keys,
 * money, conditions, shortage errors and soldier costs. Code can thus take a ResourceKind and
 * treat fish, wood, stone and iron alike.
 */
#pragma once

#include <string_view>

#include "data/ErrorCode.h"
#include "data/rows/DRSoldier.h"
#include "messages/Player.h"
#include "panels/params/QuickBuyParameters.h"

namespace velmora {

// One of the four resources that soldiers cost.
struct ResourceKind {
  // As it appears in the keys of templates.
  std::string_view Name;
  Msg::EMoneyType Money;
  ConditionType Condition;
  ErrorCode Shortage;
  // Names a column of the soldier table and holds no amount itself: `row.*kFish.CostOfOne` reads
  // NeedFish of that row.
  int DRSoldier::*CostOfOne;
};

inline constexpr ResourceKind kFish{"Fish", Msg::EMoneyType::MtFish, ConditionType::Fish, ErrorCode::ErrNotEnoughFish,
                                    &DRSoldier::NeedFish};
inline constexpr ResourceKind kWood{"Wood", Msg::EMoneyType::MtWood, ConditionType::Wood, ErrorCode::ErrNotEnoughWood,
                                    &DRSoldier::NeedWood};
inline constexpr ResourceKind kStone{"Stone", Msg::EMoneyType::MtStone, ConditionType::Stone,
                                     ErrorCode::ErrNotEnoughStone, &DRSoldier::NeedStone};
inline constexpr ResourceKind kIron{"Iron", Msg::EMoneyType::MtIron, ConditionType::Iron, ErrorCode::ErrNotEnoughIron,
                                    &DRSoldier::NeedIron};

}  // namespace velmora

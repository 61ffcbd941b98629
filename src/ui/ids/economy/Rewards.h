#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/economy/rewards/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(EconomyRewards,
    (ItemGetWay, 79),
    (ItemGetEffect, 163),
    (ItemGet, 227),
    (RandomBox, 236),
    (RewardShow, 240));
// clang-format on

}  // namespace velmora

#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/economy/items/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(EconomyItems,
    (SLGBag, 19),
    (Shop, 150),
    (ShowRewards, 208));
// clang-format on

}  // namespace velmora

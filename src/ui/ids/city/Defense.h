#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/city/defense/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(CityDefense,
    (DefenseRoom, 166),
    (DefensePutOutFire, 167),
    (DefenseRebirth, 168),
    (DefenseReimburseReceive, 169),
    (DefenseDurable, 170));
// clang-format on

}  // namespace velmora

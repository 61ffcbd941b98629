#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/world/movecity/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(WorldMovecity,
    (MoveCity, 66),
    (MoveCityConfirm, 67),
    (ManorsDetail, 100));
// clang-format on

}  // namespace velmora

#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/world/march/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(WorldMarch,
    (March, 20),
    (ArmyDetail, 188),
    (BattleFormation, 216),
    (UIGuideAttack, 260));
// clang-format on

}  // namespace velmora

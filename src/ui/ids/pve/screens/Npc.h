#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/pve/screens/npc/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(PveScreensNpc,
    (PveInteractivePanel, 7),
    (PveSubmitItemPanel, 10),
    (PveCollegePanel, 33),
    (PveStorePanel, 34),
    (PveSacrificeItemPanel, 68),
    (PveInteractiveItem, 203));
// clang-format on

}  // namespace velmora

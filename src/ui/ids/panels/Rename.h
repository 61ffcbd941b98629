#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/panels/rename/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(PanelsRename,
    (ConfirmChangeName, 88));
// clang-format on

}  // namespace velmora

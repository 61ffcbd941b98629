#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/world/popup/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(WorldPopup,
    (ResourceDetail, 54),
    (GridPopup, 222));
// clang-format on

}  // namespace velmora

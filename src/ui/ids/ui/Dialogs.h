#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/ui/dialogs/uidefination.txt, but for those that features everywhere open
// (ui/ids/ui/DialogsShared.h). A new one takes the next free number (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(UiDialogs,
    (InputMessage, 128),
    (WaitImage, 211));
// clang-format on

}  // namespace velmora

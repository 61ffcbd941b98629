#pragma once

#include "ui/FormId.h"

// The dialogs of content/tables/ui/dialogs/uidefination.txt that features everywhere open: some forty files name
// Confirm. They are kept out of ui/ids/ui/Dialogs.h so that a new dialog, which goes there, rebuilds the dialogs and
// what names it, and not every feature that asks a question. A dialog moves here only once many features open it.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(UiDialogsShared,
    (Confirm, 52),
    (PromptMessage, 183));
// clang-format on

}  // namespace velmora

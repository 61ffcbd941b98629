#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/account/notices/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(AccountNotices,
    (GameNotice, 210));
// clang-format on

}  // namespace velmora

#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/account/settings/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(AccountSettings,
    (SettingLangue, 165),
    (GameHistory, 171),
    (Setting, 173),
    (SettingAccount, 176),
    (Feedback, 177),
    (SettingCenter, 193),
    (GMInput, 194));
// clang-format on

}  // namespace velmora

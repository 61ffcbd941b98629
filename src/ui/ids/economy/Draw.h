#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/economy/draw/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(EconomyDraw,
    (SLGPub, 38),
    (LuckDrawMain, 181),
    (LuckDraw, 182),
    (LuckDrawResult, 187),
    (LuckDrawShowtime, 190),
    (LuckDrawPreview, 276));
// clang-format on

}  // namespace velmora

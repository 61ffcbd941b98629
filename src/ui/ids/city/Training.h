#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/city/training/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(CityTraining,
    (SLGProduceSoldier, 43));
// clang-format on

}  // namespace velmora

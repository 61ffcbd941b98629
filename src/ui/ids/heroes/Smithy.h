#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/heroes/smithy/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(HeroesSmithy,
    (SmithyMain, 91),
    (SmithyCompose, 92),
    (SmithyManufacture, 95),
    (SmithyStrengthen, 97),
    (SmithyManuDetail, 103),
    (SmithyManuResult, 104),
    (SmithyDecomposeDetail, 111));
// clang-format on

}  // namespace velmora

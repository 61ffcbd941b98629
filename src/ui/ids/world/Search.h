#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/world/search/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(WorldSearch,
    (MapSignInsert, 87),
    (MapSignList, 90),
    (MapPosSearch, 98),
    (WorldTargetSearch, 264));
// clang-format on

}  // namespace velmora

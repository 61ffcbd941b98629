#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/world/support/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(WorldSupport,
    (TransportMarch, 122),
    (TransportMembers, 124),
    (ReinforeLeagueInfo, 143),
    (ReinforeRecall, 146));
// clang-format on

}  // namespace velmora

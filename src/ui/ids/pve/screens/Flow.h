#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/pve/screens/flow/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(PveScreensFlow,
    (InstanceSelect, 4),
    (InstanceDetail, 5),
    (InstanceHeroSelect, 6),
    (PveItemBag, 9),
    (PveScrollBag, 15),
    (PveSettlement, 16),
    (PveComposeItemPanel, 44),
    (PveEntityDetail, 72),
    (PveInlay, 76),
    (PveSkillDetail, 78),
    (InstanceLoading, 162),
    (PveRouteDetails, 195),
    (PveDetailInfo, 220));
// clang-format on

}  // namespace velmora

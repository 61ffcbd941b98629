#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/world/kingcity/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(WorldKingcity,
    (KingCityInfo, 189),
    (KingCityGreatKing, 268),
    (KingCityNotice, 269),
    (KingCityRank, 270),
    (KingCityReward, 271),
    (KingCityStrengthen, 272),
    (KingCityPardon, 273),
    (KingCityRewardList, 274),
    (KingCityStrengthenList, 275));
// clang-format on

}  // namespace velmora

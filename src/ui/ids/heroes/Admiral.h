#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/heroes/admiral/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(HeroesAdmiral,
    (AdmiralMain, 86),
    (AdmiralTalentStudy, 99),
    (AdmiralTalentUpgrade, 101),
    (TreasureList, 105),
    (AdmiralConfig, 106),
    (AdmiralLevel, 200),
    (AdmiralLevelUp, 201),
    (AdmiralTalentMain, 212),
    (AdmiralAttrMain, 213),
    (AdmiralTreasureMain, 214),
    (AdmiralInventory, 215),
    (AdmiralInventoryInfo, 223));
// clang-format on

}  // namespace velmora

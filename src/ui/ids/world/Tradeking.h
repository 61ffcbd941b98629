#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/world/tradeking/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(WorldTradeking,
    (UITradeKingMain, 243),
    (UITradeKingBoss, 244),
    (UITradeKingFight, 245),
    (UITradeKingFightResult, 253),
    (UITradeKingRule, 254),
    (UIGuideMonsterFightResult, 261));
// clang-format on

}  // namespace velmora

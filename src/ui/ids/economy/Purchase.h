#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/economy/purchase/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(EconomyPurchase,
    (FirstRecharge, 221),
    (ChargeShop, 224),
    (WeekCard, 225),
    (ActivityVelmoraToken, 237),
    (ActivityCharge, 241),
    (RechargeGiftPack, 252),
    (ActivityDailyCharge, 255),
    (ActivityRechargeBoost, 263));
// clang-format on

}  // namespace velmora

#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/economy/daily/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(EconomyDaily,
    (OnlineReward, 144),
    (DailyMission, 204),
    (Sign, 207),
    (Daily, 230),
    (DailyTour, 249),
    (DailyTourArriveCity, 250),
    (DailyTourInfo, 251));
// clang-format on

}  // namespace velmora

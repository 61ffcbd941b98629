#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/economy/activities/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(EconomyActivities,
    (ActivityCenter, 192),
    (ChapterTask, 206),
    (ChapterAni, 209),
    (WelfareCenter, 229),
    (ActivityVelmora, 231),
    (ActivitySevenDayWelfare, 234),
    (ActivityStrongest, 242),
    (ActivityAdmiralLevel, 246),
    (ActivityRegister, 247),
    (ActivityQuestionnaire, 248));
// clang-format on

}  // namespace velmora

#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/social/mail/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(SocialMail,
    (SLGResourceCollection, 26),
    (SLGMailReport, 37),
    (SLGTransportReport, 158),
    (SLGSystemNotification, 172),
    (SLGCreateMailLetter, 178),
    (SLGMailLetterDetail, 180),
    (Mail, 226),
    (SLGMailBattleReport, 239));
// clang-format on

}  // namespace velmora

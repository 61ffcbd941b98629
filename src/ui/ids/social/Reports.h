#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/social/reports/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(SocialReports,
    (SLGPlayerBattleReport, 25),
    (SLGBattleFormation, 53),
    (SLGBattleReport, 137),
    (SLGBattleDetail, 138),
    (SLGKillMonsterReport, 139),
    (InvestigationReport, 196),
    (InvItemDetail, 197),
    (MonsterChargeDetial, 198),
    (MonsterChargeReport, 199));
// clang-format on

}  // namespace velmora

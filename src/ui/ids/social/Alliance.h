#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/social/alliance/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(SocialAlliance,
    (LeagueUnjoin, 112),
    (LeagueUnjoinMain, 113),
    (LeagueCreatePrompt, 114),
    (LeagueMain, 117),
    (LeagueLangue, 118),
    (LeagueMemberOperate, 120),
    (LeagueManager, 121),
    (LeagueObserveMain, 123),
    (LeagueRecruitSet, 125),
    (LeagueChangeName, 126),
    (LeagueApplicantList, 127),
    (LeagueRight, 132),
    (LeagueClassChange, 134),
    (LeagueLeave, 135),
    (LeagueUpgradeInfo, 136),
    (CancelLeagueRecall, 140),
    (LeagueRecallInfo, 141),
    (LeagueIconSetup, 145),
    (LeagueMessage, 148),
    (Legion, 152),
    (LegionArmyHeroes, 157),
    (LegionMilitaryDetails, 160),
    (LeagueLevelUp, 202));
// clang-format on

}  // namespace velmora

#pragma once

#include "ui/FormId.h"

// Numbers that no row of the tables holds now, so that opening one only logs a warning. No new form takes them, since
// tables name forms by their numbers.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(Rowless,
    (PveTalkPanel, 8),
    (NPCMissionDialogue, 11),
    (BuildingUpgradeConfirm, 13),
    (GridDetail, 14),
    (HeroPortrait, 18),
    (BeaconTip, 21),
    (SLGScoutReport, 23),
    (SLGMonsterBattleReport, 24),
    (PveHeroProfession, 27),
    (SLGLuckDraw, 39),
    (SLGBarracks, 42),
    (Staff, 45),
    (StaffSelect, 47),
    (StaffInfo, 48),
    (Help, 49),
    (StaffSkill, 50),
    (StaffRename, 51),
    (SeaMap, 55),
    (SlgBattleEffect, 56),
    (MonsterDetail, 64),
    (BuildingUnLock, 77),
    (College, 80),
    (CollegeHelp, 81),
    (CollegeTechDetail, 83),
    (SmithyDecompose, 93),
    (SmithyInlay, 94),
    (SmithyOverall, 96),
    (GuideTips, 116),
    (DailyMissionGift, 205),
    (PreloadData, 256));
// clang-format on

}  // namespace velmora

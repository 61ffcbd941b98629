/*
 * Numbers a player's bonuses and counters in two separate enums, each with a constant for its
 * size. No enumerator is given a number, so a value is simply the place of its name in the list,
 * counted from 0. Inserting, removing or reordering a name shifts those after it, and the server's
 * arrays and the table rows would then be read under the wrong names. Both enums start at 0, so a
 * number means nothing without its kind: 0 is PA_MaxArmySoldierRate among the bonuses and
 * PA_TotalCombatPower among the counters.
 */
#pragma once

#include "base/Enum.h"

namespace velmora {

// The server sends each kind as one array, indexed by these values. They are also the row ids of the tables that name
// and format them: Partsattributelibrary and Statisticsattributes.
constexpr int kPlayerAttrCount = 97;
// Both counts are written by hand and must change together with their enums. Each is one more than
// the last value: PA_InjureTurnSurvive is 96 and PA_Time5 is 109. The counters contain runs whose
// order allows an index to be worked out. PA_BeatMonsterNum is 25 and the thirty levels follow it,
// so level n is at 25 + n, from 26 to 55. From PA_ToxicWyrm5 at 63, seven groups of six follow one
// another, with the suffixes 5 to 30 in steps of 5; PA_ChillDragon20 is therefore 63 + 6 + 3 = 72.
constexpr int kStatisticsAttrCount = 110;

// Bonuses. Rates are in thousandths.
VELMORA_ENUM(EPlayerAttr, PA_MaxArmySoldierRate, PA_MaxArmySoldierCount, PA_HeroAttack, PA_HeroHP, PA_HeroIntelligence,
             PA_Sword, PA_SwordManHP, PA_GrenadierAttack, PA_GrenadierHP, PA_GunnerAttack, PA_GunnerHP, PA_CannonAttack,
             PA_CannonHP, PA_RestraintSwordMan, PA_RestraintGrenadier, PA_RestraintGunner, PA_RestraintCannon,
             PA_DamageAddition, PA_DamageReduce, PA_ReinforceSwordMan, PA_ReinforceGrenadier, PA_ReinforceGunner,
             PA_ReinforceCannon, PA_AttackFlagShip, PA_DeferenceFlagShip, PA_AttackSquadron, PA_DeferenceSquadron,
             PA_DeathTurnInjure, PA_InjureTrunDead, PA_LootResource, PA_TrainSwordManRate, PA_TrainGrenadierRate,
             PA_TrainGunnerRate, PA_TrainCannonRate, PA_TrainSwordManTimeReduce, PA_TrainGrenadierTimeReduce,
             PA_TrainGunnerTimeReduce, PA_TrainCannonTimeReduce, PA_SwordManCarry, PA_GrenadierCarry, PA_GunnerCarry,
             PA_CannonCarry, PA_BuildUpSoldierCount, PA_FoodProduction, PA_WoodProduction, PA_IronProduction,
             PA_StoneProduction, PA_FoodCollectionSpeed, PA_WoodCollectionSpeed, PA_IronCollectionSpeed,
             PA_StoneCollectionSpeed, PA_StoreKeep, PA_StoreKeepFood, PA_StoreKeepWood, PA_StoreKeepIron,
             PA_StoreKeepStore, PA_StoreKeepRate, PA_StoreKeepRateFood, PA_StoreKeepRateWood, PA_StoreKeepRateIron,
             PA_StoreKeepRateStore, PA_BuildingLevelupSpeed, PA_ResearchSpeedUp, PA_CureSpeedUp, PA_ClinicContainRate,
             PA_ClinicContain, PA_BuildingResourceRate, PA_ResearchResourceRate, PA_ClinicResourceReduce,
             PA_TrainResourceRate, PA_TerritoryCount, PA_TerritoryProductionRate, PA_CollotionMarchSpeedUp,
             PA_MonsterMarchSpeedUp, PA_OccupyMarchSpeedUp, PA_DefendMarchSpeedUp, PA_GrabMarchSpeedUp,
             PA_AttackCityMarchSpeedUp, PA_MarchSpeedUp, PA_AllianceHelp, PA_SwordRate, PA_SwordManHPRate,
             PA_GrenadierAttackRate, PA_GrenadierHPRate, PA_GunnerAttackRate, PA_GunnerHPRate, PA_CannonAttackRate,
             PA_CannonHPRate, PA_TrainSwordMan, PA_TrainGrenadier, PA_TrainGunner, PA_TrainCannon, PA_SwordManCarryRate,
             PA_GrenadierCarryRate, PA_GunnerCarryRate, PA_CannonCarryRate, PA_InjureTurnSurvive);

// Counters.
VELMORA_ENUM(EStatisticsattr, PA_TotalCombatPower, PA_LordPartsCombatPower, PA_LordTreasureCombatPower,
             PA_LordTalentCombatPower, PA_ArmyCombatPower, PA_BuildingCombatPower, PA_ScienceCombatPower, PA_VictoryNum,
             PA_FailNum, PA_AttackVictoryNum, PA_AttackFailNum, PA_WinningProbability, PA_ScoutNum, PA_KillArmyNum,
             PA_ArmyDieNum, PA_ArmyTreatmentNum, PA_MarchQueueNum, PA_CollectGrainNum, PA_CollectWoodNum,
             PA_CollectLeatherNum, PA_CollectIronNum, PA_SwordsmanTrainingNum, PA_MusketeerTrainingNum,
             PA_GrenadierTrainingNum, PA_ArtilleryTrainingNum, PA_BeatMonsterNum, PA_BeatMonsterNumLv1,
             PA_BeatMonsterNumLv2, PA_BeatMonsterNumLv3, PA_BeatMonsterNumLv4, PA_BeatMonsterNumLv5,
             PA_BeatMonsterNumLv6, PA_BeatMonsterNumLv7, PA_BeatMonsterNumLv8, PA_BeatMonsterNumLv9,
             PA_BeatMonsterNumLv10, PA_BeatMonsterNumLv11, PA_BeatMonsterNumLv12, PA_BeatMonsterNumLv13,
             PA_BeatMonsterNumLv14, PA_BeatMonsterNumLv15, PA_BeatMonsterNumLv16, PA_BeatMonsterNumLv17,
             PA_BeatMonsterNumLv18, PA_BeatMonsterNumLv19, PA_BeatMonsterNumLv20, PA_BeatMonsterNumLv21,
             PA_BeatMonsterNumLv22, PA_BeatMonsterNumLv23, PA_BeatMonsterNumLv24, PA_BeatMonsterNumLv25,
             PA_BeatMonsterNumLv26, PA_BeatMonsterNumLv27, PA_BeatMonsterNumLv28, PA_BeatMonsterNumLv29,
             PA_BeatMonsterNumLv30, PA_LutGholeinPortReachLayerNum, PA_PirateSoldierNum, PA_BootyBay, PA_AvalonIsland,
             PA_KulTirasIsland, PA_CreteIsland, PA_SindhPort, PA_ToxicWyrm5, PA_ToxicWyrm10, PA_ToxicWyrm15,
             PA_ToxicWyrm20, PA_ToxicWyrm25, PA_ToxicWyrm30, PA_ChillDragon5, PA_ChillDragon10, PA_ChillDragon15,
             PA_ChillDragon20, PA_ChillDragon25, PA_ChillDragon30, PA_MagmaDragon5, PA_MagmaDragon10, PA_MagmaDragon15,
             PA_MagmaDragon20, PA_MagmaDragon25, PA_MagmaDragon30, PA_PinkShellQueen5, PA_PinkShellQueen10,
             PA_PinkShellQueen15, PA_PinkShellQueen20, PA_PinkShellQueen25, PA_PinkShellQueen30, PA_LavaGiant5,
             PA_LavaGiant10, PA_LavaGiant15, PA_LavaGiant20, PA_LavaGiant25, PA_LavaGiant30, PA_ThePhantom5,
             PA_ThePhantom10, PA_ThePhantom15, PA_ThePhantom20, PA_ThePhantom25, PA_ThePhantom30, PA_FelApe5,
             PA_FelApe10, PA_FelApe15, PA_FelApe20, PA_FelApe25, PA_FelApe30, PA_Time1, PA_Time2, PA_Time3, PA_Time4,
             PA_Time5);

}  // namespace velmora

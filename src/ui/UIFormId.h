#pragma once

#include "base/Enum.h"

namespace velmora {

// The rows of the table Uidefination. Tables name forms by these numbers, so the gaps stay.
VELMORA_ENUM(
    UIFormId, SLGMain = 1, HeroList, PveBattle, InstanceSelect, InstanceDetail, InstanceHeroSelect, PveInteractivePanel,
    PveTalkPanel, PveItemBag, PveSubmitItemPanel, NPCMissionDialogue, CityHall, BuildingUpgradeConfirm, GridDetail,
    PveScrollBag, PveSettlement, HeroDetails, HeroPortrait, SLGBag, March, BeaconTip, MiniMap, SLGScoutReport,
    SLGMonsterBattleReport, SLGPlayerBattleReport, SLGResourceCollection, PveHeroProfession, SLGResourceProduce,
    Exchange, ExchangeResult, Goods, TradeRoute, PveCollegePanel, PveStorePanel, SpeedUpCommon, SLGMailReport = 37,
    SLGPub, SLGLuckDraw, NpcCityHall, Invest, SLGBarracks, SLGProduceSoldier, PveComposeItemPanel, Staff, StaffTeam,
    StaffSelect, StaffInfo, Help, StaffSkill, StaffRename, Confirm, SLGBattleFormation, ResourceDetail, SeaMap,
    SlgBattleEffect, MonsterDetail = 64, HeroIntensify, MoveCity, MoveCityConfirm, PveSacrificeItemPanel, HeroGet,
    CityStore, CityMoreInfo, PveEntityDetail, CityClinicCure, CitySimpleBuilding, NpcCity, PveInlay, BuildingUnLock,
    PveSkillDetail, ItemGetWay, College, CollegeHelp, CollegeTechTree, CollegeTechDetail, CollegeTechUpgrade, Loading,
    AdmiralMain, MapSignInsert, ConfirmChangeName, ChangeHeadIcon, MapSignList, SmithyMain, SmithyCompose,
    SmithyDecompose, SmithyInlay, SmithyManufacture, SmithyOverall, SmithyStrengthen, MapPosSearch, AdmiralTalentStudy,
    ManorsDetail, AdmiralTalentUpgrade, ConfirmCostSlgProp, SmithyManuDetail, SmithyManuResult, TreasureList,
    AdmiralConfig, ShipList, QuickBuy, StaffFilter = 110, SmithyDecomposeDetail, LeagueUnjoin, LeagueUnjoinMain,
    LeagueCreatePrompt, BuildingTask, GuideTips, LeagueMain, LeagueLangue, TransportMain, LeagueMemberOperate,
    LeagueManager, TransportMarch, LeagueObserveMain, TransportMembers, LeagueRecruitSet, LeagueChangeName,
    LeagueApplicantList, InputMessage, Chat, ChatDetail, UserInfo, LeagueRight, UserInteract, LeagueClassChange,
    LeagueLeave, LeagueUpgradeInfo, SLGBattleReport, SLGBattleDetail, SLGKillMonsterReport, CancelLeagueRecall,
    LeagueRecallInfo, ReinforeRoom, ReinforeLeagueInfo, OnlineReward, LeagueIconSetup, ReinforeRecall, AggregationBin,
    LeagueMessage, LeagueShop, Shop, LegionLatency, Legion, LeagueGift, LeagueGiftBoxList, StaffBuilding,
    StaffHeroOperate, LegionArmyHeroes, SLGTransportReport, LegionMilitaryDetails = 160, RouteDetails, InstanceLoading,
    ItemGetEffect, OpenAnimation, SettingLangue, DefenseRoom, DefensePutOutFire, DefenseRebirth,
    DefenseReimburseReceive, DefenseDurable, GameHistory, SLGSystemNotification, Setting, Login, DiscountResult,
    SettingAccount, Feedback, SLGCreateMailLetter, SLGMailLetterDetail = 180, LuckDrawMain, LuckDraw, PromptMessage,
    FirstDiscoveredCityMask, CruiseLiner, GuideStep, LuckDrawResult, ArmyDetail, KingCityInfo, LuckDrawShowtime,
    CancelLeastTradeRoute, ActivityCenter, SettingCenter, GMInput, PveRouteDetails, InvestigationReport, InvItemDetail,
    MonsterChargeDetial, MonsterChargeReport, AdmiralLevel, AdmiralLevelUp, LeagueLevelUp, PveInteractiveItem,
    DailyMission, DailyMissionGift, ChapterTask, Sign, ShowRewards, ChapterAni, GameNotice, WaitImage,
    AdmiralTalentMain, AdmiralAttrMain, AdmiralTreasureMain, AdmiralInventory, BattleFormation, ReplayBattle,
    CommonItemTips, ReplaySoldierDetial, PveDetailInfo, FirstRecharge, GridPopup, AdmiralInventoryInfo, ChargeShop,
    WeekCard, Mail, ItemGet, MainCityBuff, WelfareCenter, Daily, ActivityVelmora, UILeagueMonsterMain,
    UILeagueMonsterFight, ActivitySevenDayWelfare, UILeagueMonsterUnlock, RandomBox, ActivityVelmoraToken,
    UILeagueMonsterFightResult, SLGMailBattleReport, RewardShow, ActivityCharge, ActivityStrongest, UITradeKingMain,
    UITradeKingBoss, UITradeKingFight, ActivityAdmiralLevel, ActivityRegister, ActivityQuestionnaire, DailyTour,
    DailyTourArriveCity, DailyTourInfo, RechargeGiftPack, UITradeKingFightResult, UITradeKingRule, ActivityDailyCharge,
    PreloadData, StoryDialog, GuideSceneUI, HeroTrain, UIGuideAttack, UIGuideMonsterFightResult, GuideHeroGet,
    ActivityRechargeBoost, WorldTargetSearch, BattlePowerUp, Rank, RankPop, KingCityGreatKing, KingCityNotice,
    KingCityRank, KingCityReward, KingCityStrengthen, KingCityPardon, KingCityRewardList, KingCityStrengthenList,
    LuckDrawPreview, GuideHeroTrain, NpcCityRecommend, NpcCityDetail);

}  // namespace velmora

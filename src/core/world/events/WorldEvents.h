#pragma once

#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Trackable.h"
#include "core/framework/GameEventArgs.h"
#include "core/services/objects/UIGroupEvents.h"
#include "core/world/events/NpcCityEvents.h"
#include "engine/scene/Math.h"
#include "engine/ui/PointerEvents.h"

namespace velmora {

enum class ELeagueClass : int32_t;

// The events on the core bus through which the game layer and the core talk about the world, the city and the HUD.
struct WorldEvents {
  // Touches on the HUD's surface, which steer the cameras.

  struct EASLGMainClick : GameEventArgs<EASLGMainClick> {
    PointerEventData EventData;
  };
  struct EASLGMainClickDownEvent : GameEventArgs<EASLGMainClickDownEvent> {
    PointerEventData EventData;
  };
  struct EASLGMainDragEvent : GameEventArgs<EASLGMainDragEvent> {
    PointerEventData EventData;
  };
  struct EASLGDragEndEvent : GameEventArgs<EASLGDragEndEvent> {
    PointerEventData EventData;
  };
  struct EASLgMainScaleEvent : GameEventArgs<EASLgMainScaleEvent> {
    float Scale = 0;
  };
  struct EASLgMainScaleEndEvent : GameEventArgs<EASLgMainScaleEndEvent> {};
  struct EAStopQuicklyMoveState : GameEventArgs<EAStopQuicklyMoveState> {};

  // The city and its buildings.

  struct EABuildingDataInit : GameEventArgs<EABuildingDataInit> {};
  struct EABuildingLevelUp : GameEventArgs<EABuildingLevelUp> {
    int Type = 0;
    int NewLevel = 0;
    bool Immediate = false;
  };
  struct EABuildingNameResLoad : GameEventArgs<EABuildingNameResLoad> {};
  struct EABuildingNameInit : GameEventArgs<EABuildingNameInit> {
    Handle<SceneObject> Root;
  };
  struct EABuildingNameVisble : GameEventArgs<EABuildingNameVisble> {
    bool Visible = false;
  };
  struct EABuildingNameLoadResComplete : GameEventArgs<EABuildingNameLoadResComplete> {};
  struct EABuildingNameDestroy : GameEventArgs<EABuildingNameDestroy> {};
  struct EAShowOrHideCityCameraAndView : GameEventArgs<EAShowOrHideCityCameraAndView> {
    bool IsShow = false;
  };
  struct EAUICameraTweenToBuilding : GameEventArgs<EAUICameraTweenToBuilding> {
    int CityType = 0;
  };
  // While active, the HUD is invisible and takes no input.
  struct EATriggerUIClickEvent : GameEventArgs<EATriggerUIClickEvent> {
    bool Active = false;
  };
  struct EATriggerUIClickForGuideEvent : GameEventArgs<EATriggerUIClickForGuideEvent> {
    bool Active = false;
  };
  using EAAddToUIGroup = velmora::EAAddToUIGroup;

  // City moves and monster charges.

  struct EAMoveCity : GameEventArgs<EAMoveCity> {
    Vector2Int OldPos;
    Vector2Int NewPos;
  };
  struct EACityRebirth : GameEventArgs<EACityRebirth> {};
  struct EACityMoveOutCity : GameEventArgs<EACityMoveOutCity> {
    int64_t MoveOutGridId = 0;
  };
  struct EAMonsterCharge : GameEventArgs<EAMonsterCharge> {};
  struct EAMonsterRetreat : GameEventArgs<EAMonsterRetreat> {
    int64_t StartTicks = 0;
    std::vector<int> MonsterIds;
  };

  // Marches and the observer.

  struct EAMarchArrive : GameEventArgs<EAMarchArrive> {
    int QueueIndex = -1;
  };
  struct EAReinforeArmyArrived : GameEventArgs<EAReinforeArmyArrived> {
    int64_t MarchId = -1;
  };
  // A queue's end time has changed.
  struct EASpeedUpRefreDownTime : GameEventArgs<EASpeedUpRefreDownTime> {};
  struct EAOBServerMove : GameEventArgs<EAOBServerMove> {
    Vector2Int pos;
    // Ids of the areas around `pos`, its own first.
    std::vector<int> SyncingTiles;
    int TileCountY = 0;
    int TileSize = 0;
    // The version that the client holds of each area, by area id.
    Ref<const std::vector<uint32_t>> GridVersions;
  };

  // NPC cities and the tutorial.

  struct EAOpenNpcCityUI : GameEventArgs<EAOpenNpcCityUI> {
    OpenCityParameters info;
  };
  struct EACloseNpvCityUI : GameEventArgs<EACloseNpvCityUI> {};
  struct EAOpenGuideAttackUI : GameEventArgs<EAOpenGuideAttackUI> {};
  struct EAShowGuideExclamationMark : GameEventArgs<EAShowGuideExclamationMark> {
    Vector3 ScreenPos;
  };
  struct EARequestGuideEvent : GameEventArgs<EARequestGuideEvent> {
    VELMORA_NESTED_ENUM(Type, TrigerAtSlgMainCity, UIOpen, UIOnBack, EnterWorld, Unknown);
    Type RequestType = Type::Unknown;
  };

  // The alliance.

  struct EALeagueChange : GameEventArgs<EALeagueChange> {
    bool IsLeave = false;
  };
  struct EALeagueCreate : GameEventArgs<EALeagueCreate> {};
  struct EALeagueRefreshInfo : GameEventArgs<EALeagueRefreshInfo> {};
  struct EALeagueMonsterChange : GameEventArgs<EALeagueMonsterChange> {
    int NewMonsterId = 0;
  };
  struct EALeagueNameChange : GameEventArgs<EALeagueNameChange> {};
  struct EALeagueLangueChange : GameEventArgs<EALeagueLangueChange> {};
  struct EALeagueNoticeChange : GameEventArgs<EALeagueNoticeChange> {};
  struct EALeagueDescChange : GameEventArgs<EALeagueDescChange> {};
  struct EALeagueIconChange : GameEventArgs<EALeagueIconChange> {};
  struct EALeagueLevelUp : GameEventArgs<EALeagueLevelUp> {};
  struct EAAuthorityChange : GameEventArgs<EAAuthorityChange> {};
  struct EALeagueHelpList : GameEventArgs<EALeagueHelpList> {};
  struct EALeagueBountyChange : GameEventArgs<EALeagueBountyChange> {};
  struct EALeagueMemberRefresh : GameEventArgs<EALeagueMemberRefresh> {};
  struct EALeagueRemoveMember : GameEventArgs<EALeagueRemoveMember> {
    int64_t Uid = 0;
  };
  struct EALeagueMemberChangeAuthority : GameEventArgs<EALeagueMemberChangeAuthority> {
    int64_t Uid = 0;
    ELeagueClass Authority{};
  };
  struct EALeagueAbdicate : GameEventArgs<EALeagueAbdicate> {
    int64_t NewChiefUid = 0;
  };
  struct EALeagueRefreshApplicant : GameEventArgs<EALeagueRefreshApplicant> {};

  // The start of a dungeon run.

  struct PveStartParam {
    PveStartParam() = default;
    // `paramsList` fills the fields from LoadingUISerialId to EnterPveCountPreDay; those it does not reach stay 0.
    PveStartParam(bool isTem, int64_t userInfoId, const std::vector<int>& paramsList);

    // The run is restored from a suspended one.
    bool IsTemporarily = false;
    int64_t UserInfoId = 0;
    int LoadingUISerialId = 0;
    int Instance = 0;
    int Captain = 0;
    int FirstMate = 0;
    int SecondMate = 0;
    int Blood = 0;
    int Attack = 0;
    int Intelligence = 0;
    int Seed = 0;
    int LayerCount = 0;
    int CaptainStar = 0;
    int FirstStar = 0;
    int SecondStar = 0;
    int EnterPveCountPreDay = 0;
    bool IsEnterFromAppStart = false;
  };
  struct InstanceHeroSelectedEvent : GameEventArgs<InstanceHeroSelectedEvent> {
    PveStartParam pveStartParam;
  };
  struct EAOpenPVEUI : GameEventArgs<EAOpenPVEUI> {
    InstanceHeroSelectedEvent InstanceEvent;
  };
};

}  // namespace velmora

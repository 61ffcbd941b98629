// What the scenes, the camera and the views tell the game layer on the core bus.
#pragma once

#include <string>

#include "core/framework/GameEventArgs.h"
#include "core/world/scene/GameSceneType.h"
#include "engine/scene/Math.h"

namespace velmora {

enum class FormId : int32_t;

// Taps on the sea.

struct EAClickEmptyCell : GameEventArgs<EAClickEmptyCell> {
  Vector2 PosInScreen;
  Vector2Int CellPosInGrid;
  bool IsLand = false;
};
struct EAClickWorldObject : GameEventArgs<EAClickWorldObject> {
  Vector2 PosInScreen;
  int64_t ObjectId = 0;
};
struct EAOpenArmyInfoUI : GameEventArgs<EAOpenArmyInfoUI> {
  int userQueueIndex = 0;
};
struct EAOpenCruiseLinerInfoUI : GameEventArgs<EAOpenCruiseLinerInfoUI> {
  int TableId = 0;
};

// Changes of scene.

// In spite of its name it also announces the world and NPC cities.
struct EAEnterCity : GameEventArgs<EAEnterCity> {
  GameSceneType SceneType = GameSceneType::None;
};
struct EAEnterWorld : GameEventArgs<EAEnterWorld> {};
// Asks the HUD to go to sea and look at a cell.
struct EAEnterWorldWithPos : GameEventArgs<EAEnterWorldWithPos> {
  Vector2Int Pos;
};
struct EATaskGuide : GameEventArgs<EATaskGuide> {
  std::string TaskGuide;
};
struct EALeaveGuideWorld : GameEventArgs<EALeaveGuideWorld> {};
struct EAOBServerLogin : GameEventArgs<EAOBServerLogin> {};

// The camera.

struct EACameraMove : GameEventArgs<EACameraMove> {};
struct EACameraQuicklyMoveStateChange : GameEventArgs<EACameraQuicklyMoveStateChange> {
  bool isEnterQuickyMove = false;
};
struct EAObjEnterScreen : GameEventArgs<EAObjEnterScreen> {
  int64_t ObjId = 0;
};
struct EAObjOffScreen : GameEventArgs<EAObjOffScreen> {
  int64_t ObjId = 0;
  Vector3 ScreenPos;
};

// A fleet's view has reached the end of its route.
struct EAArmyViewArriver : GameEventArgs<EAArmyViewArriver> {
  int64_t ArmyId = 0;
};
// The battle show of an attacking fleet has ended. VcArmySkill fires it.
struct EABattleEffectClose : GameEventArgs<EABattleEffectClose> {
  int64_t ArmyId = 0;
};

// Requests to the game layer.

struct EAPlaySceneBackgroundMusic : GameEventArgs<EAPlaySceneBackgroundMusic> {};
struct EAPlayMainSounde : GameEventArgs<EAPlayMainSounde> {};
struct EAPlaySounde : GameEventArgs<EAPlaySounde> {
  int MusicId = 0;
};
struct EAOpenUI : GameEventArgs<EAOpenUI> {
  FormId UIId{};
  int tableId = 0;
};
struct EASLGBagItemPoolInitSucc : GameEventArgs<EASLGBagItemPoolInitSucc> {
  std::string PoolName;
};

}  // namespace velmora

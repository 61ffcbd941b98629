#pragma once

#include "base/UserData.h"
#include "core/framework/GameEventArgs.h"
#include "core/world/events/NpcCityEvents.h"
#include "core/world/scene/GameSceneType.h"
#include "core/world/scene/WorldParameters.h"

namespace velmora {

namespace ClientCore {
class City;
}
class Instance;
class World;

// Owns the four scenes for the whole run and shows one of them at a time. A switch between city and world is covered
// by clouds and takes place behind them, a moment after it was asked for.
class SceneManager {
 public:
  // Shows the clouds without a switch.
  struct EAReqShowSwitchScene : GameEventArgs<EAReqShowSwitchScene> {};

  // The scenes exist from first use on, whichever is shown.
  static ClientCore::City& City();
  static velmora::World& World();
  static velmora::Instance& Instance();

  // While a covered switch is pending, SceneType is still the old scene and NextSceneType is the new one.
  static GameSceneType SceneType();
  static GameSceneType NextSceneType();
  static GameSceneType PreSceneType();
  static bool IsLoadedRes();

  // The procedures call these, in this order.
  static void LoadData();
  static bool IsLoadDataComplete();
  static void LoadRes();
  static bool IsLoadResComplete();
  static void Init();
  static void Update(float dt);
  static void Destroy();

  static void EnterCity() { ChangeScene(GameSceneType::City, {}); }
  // To the world, looking at the player's city.
  static void LeaveCity();
  static void EnterWorld(WorldParameters parameters) { ChangeScene(GameSceneType::World, std::move(parameters)); }
  // Leaves the current scene in its own way.
  static void EnterWorld();
  static void EnterNpcCity(OpenCityParameters parameters) { ChangeScene(GameSceneType::NpcCity, parameters); }
  static void LeaveNpcCity() { ChangeScene(GameSceneType::World, {}); }
  static void EnterInstance() { ChangeScene(GameSceneType::Instance, {}); }
  // Back to the scene before.
  static void LeaveInstance();
  // The tutorial plays in the world scene, so there is nothing to enter.
  static void EnterGuideScene() {}
  static void LeaveGuideScene() { LeaveInstance(); }

  // A request for the scene that is already pending is dropped. One for the current scene enters it again.
  static void ChangeScene(GameSceneType type, UserData parameters);
  static void ChangeSceneImmediately();
};

}  // namespace velmora

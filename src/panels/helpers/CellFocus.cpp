/*
 * Brings a cell of the world into view, leaving a city first where needed. JumpToCell chooses by
 * the current scene, LeaveCityThen checks and delays, and FocusCell moves the camera and marks the
 * cell.
 */
#include "panels/helpers/CellFocus.h"

#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scenery/WorldView.h"
#include "game/HotfixMain.h"
#include "panels/SystemLock.h"
#include "panels/helpers/UIHelper.h"
#include "ui/UIComponent.h"

namespace velmora {
namespace {

constexpr float kSecondsToEnterTheWorld = 1.0f;

bool IsCityScene(GameSceneType scene) { return scene == GameSceneType::City || scene == GameSceneType::NpcCity; }

}  // namespace

void FocusCell(Vector2Int cell, bool glide) {
  World& world = SceneManager::World();
  world.Camera().SetLookAtCell(cell, glide);
  world.View().ShowSelectCellEffect(WorldGrid::GridToWorld(cell));
}

bool LeaveCityThen(Action action) {
  if (!HotfixMain::UI().IsGuiding()) {
    // Both checks come before any scene change, so a refusal leaves the player in place. The name
    // is tested only once the lock has passed.
    if (!SystemLock::IsMatch(ESystemLockType::OutCity, true) || !UIHelper::CheckChangeName(true)) return false;
  }
  SceneManager::SceneType() == GameSceneType::NpcCity ? SceneManager::LeaveNpcCity() : SceneManager::LeaveCity();
  if (action) GameCore::Timer().AddTask(kSecondsToEnterTheWorld, false, std::move(action));
  return true;
}

void JumpToCell(Vector2Int cell) {
  const GameSceneType scene = SceneManager::SceneType();
  if (scene == GameSceneType::World) return FocusCell(cell, false);
  // The cell is captured by value, because the action runs after this function has returned.
  if (IsCityScene(scene)) LeaveCityThen({kUnowned, [cell] { FocusCell(cell, false); }});
}

}  // namespace velmora

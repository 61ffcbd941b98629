/*
 * Brings a logged-in client to a known place for tests and counts what the process holds there.
 * Each wait goes through the fixture's player, which moves the client on, so a new login and a
 * scene switch are finished by advancing it and not by the calls that start them.
 */
#include "app/support/ClientFixture.h"

#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "engine/scene/Scene.h"
#include "game/ProcedureEvents.h"
#include "messages/March.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "support/Heap.h"
#include "world/actions/CoreModels.h"
#include "world/actions/WorldActionManager.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr float kLongestLogin = 30;
constexpr float kSceneSwitchSeconds = 4;
constexpr float kPollSeconds = 0.5f;

// Counts the object itself and then its whole subtree, so a root with two childless children gives
// 3.
size_t CountObjects(const SceneObject& root) {
  size_t count = 1;
  for (const auto& child : root.ChildSpan()) count += CountObjects(*child);
  return count;
}

}  // namespace VELMORA_UNITY_ID

// Views, armies and heap are read at once, while the scene objects are summed over the roots of
// each scene.
Footprint Footprint::Measure() {
  Footprint footprint{.Views = SceneManager::World().Objects().ViewCount(),
                      .ModelObjects = WorldModel().Armies().size(),
                      .HeapBytes = HeapInUse()};
  for (const auto& scene : SceneTree::Instance().Scenes()) {
    for (const auto& root : scene->Roots()) footprint.SceneObjects += CountObjects(*root);
  }
  // Tiles are numbered from 0 without a gap as far as this loop goes: it ends at the first number
  // the model lacks.
  for (int tile = 0; WorldModel().HasTile(tile); ++tile) {
    footprint.ModelObjects += WorldModel().GetTile(tile)->Objs().size();
  }
  return footprint;
}

void SendFleetAgainst(Vector2Int monster) {
  constexpr int kSoldier = 101;
  WorldActionManager::RequestMarch(ModelManager::Get<UserCity>().ObjId(), WorldGrid::PosToCellId(monster),
                                   Msg::EMarchCommand::Killmonster, false, false, 0, {{kSoldier, 100}}, 0);
}

const UserArmyQueue::Army& FirstFleet() { return ArmyQueue().GetArmies().front(); }

void ClientFixture::AwaitCity() {
  // Loading must be seen open first, or its absence before the login starts could pass for its
  // end.
  m_Player.WaitOpen("Loading", kLongestLogin);
  m_Player.WaitClosed("Loading", kLongestLogin);
  m_Player.Advance(kSceneSwitchSeconds);
}

void ClientFixture::LogInAgain() {
  EARelogin::Fire();
  AwaitCity();
}

void ClientFixture::PutToSea() {
  SceneManager::LeaveCity();
  m_Player.Advance(kSceneSwitchSeconds);
}

void ClientFixture::AdvanceUntil(const std::function<bool()>& condition, float mostSeconds) {
  // The condition is tested before anything else, so one that already holds costs no time. With
  // mostSeconds at 1 it is tested at 0, 0.5 and 1 before the throw.
  for (float waited = 0; !condition(); waited += kPollSeconds) {
    m_Errors.Check();
    if (waited >= mostSeconds) throw drive::Failure("What the test waits for did not happen.");
    m_Player.Advance(kPollSeconds);
  }
}

}  // namespace velmora

/*
 * Hands a voyage to the world's model: a ship it already knows by ArmyId gets the new course, an
 * unknown one is added, and each case fires its own event.
 */
#include "models/world/ClientMarch.h"

#include "core/framework/CLientCoreModelManager.h"
#include "core/world/model/McArmy.h"
#include "core/world/model/World.h"

namespace velmora {

bool ClientMarch::SetSail() const {
  const auto world = CLientCoreModelManager::Get<Model::World>();
  if (const auto army = world->GetArmy(ArmyId, false)) {
    // Takes the target before the start.
    army->GetComponent<McArmy>()->SetClientCharge(ArmyId, To, From, StartTime, EndTime);
    Model::World::EAArmyAoiUpdate::Fire(ArmyId);
    return true;
  }
  world->SetClientCharge(ArmyId, To, StartTime, EndTime, ShipId, From.x, From.y);
  Model::World::EAAddArmy::Fire(ArmyId);
  return false;
}

}  // namespace velmora

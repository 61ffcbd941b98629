/*
 * Looks up the shared world model and march queue on each call; both must exist by then.
 */
#pragma once

#include "core/framework/CLientCoreModelManager.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/model/World.h"

namespace velmora {

inline Model::World& WorldModel() { return *CLientCoreModelManager::Get<Model::World>(); }
inline UserArmyQueue& ArmyQueue() { return *CLientCoreModelManager::Get<UserArmyQueue>(); }

}  // namespace velmora

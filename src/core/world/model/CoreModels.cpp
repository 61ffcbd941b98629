#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/model/World.h"
#include "core/world/model/WorldNpcCityModel.h"

namespace velmora {

// The core's models, in the order of their registration: the framework's manager keeps them, and the list lives here,
// above the framework, so that the framework names none of the world.
void CLientCoreModelManager::InitModels() {
  if (!FirstStart()) return;
  Init({MakeRef<Model::World>(), MakeRef<UserArmyQueue>(), MakeRef<ClientCoreUserModel>(),
        MakeRef<WorldNpcCityModel>()});
}

}  // namespace velmora

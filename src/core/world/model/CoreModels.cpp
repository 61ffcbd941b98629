/*
 * Creates new instances of the core models on every call, with Model::World at the head of the
 * list.
 */
#include "core/world/model/CoreModels.h"

#include "core/framework/ClientCoreUserModel.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/model/World.h"
#include "core/world/model/WorldNpcCityModel.h"

namespace velmora {

std::vector<Ref<GameModel>> ListCoreModels() {
  return {MakeRef<Model::World>(), MakeRef<UserArmyQueue>(), MakeRef<ClientCoreUserModel>(),
          MakeRef<WorldNpcCityModel>()};
}

}  // namespace velmora

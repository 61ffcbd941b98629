/*
 * Creates the game's models once and finds them by class. The registry holds them twice: the list
 * keeps them in the order of creation, which Clear and Destroy follow, and the map points at the
 * same objects for Get. Destroy resets the whole registry, its flag included, so that InitModels
 * can build the models anew.
 */
#include "models/ModelManager.h"

#include <typeindex>
#include <unordered_map>

#include "base/AppStatic.h"
#include "base/Log.h"
#include "core/framework/GameModel.h"

namespace velmora {
namespace {

struct ModelRegistry {
  bool isModelInited = false;
  std::vector<Ref<GameModel>> models;
  std::unordered_map<std::type_index, GameModel*> byType;
};

ModelRegistry& TheModels() { return AppStatic<ModelRegistry>(); }

}  // namespace

void ModelManager::InitModels() {
  if (!std::exchange(TheModels().isModelInited, true)) Init(CreateModels());
}

void ModelManager::Init(const std::vector<Ref<GameModel>>& models) {
  for (const Ref<GameModel>& model : models) {
    GameModel& created = *model;
    // Runs before the model is registered, so its Init can Get the models created earlier but not
    // itself.
    created.Init();
    TheModels().models.push_back(model);
    TheModels().byType[typeid(created)] = &created;
  }
}

void ModelManager::Clear() {
  for (const auto& model : Models()) model->Clear();
}

void ModelManager::Destroy() {
  for (const auto& model : Models()) model->Destroy();
  TheModels() = {};
}

const std::vector<Ref<GameModel>>& ModelManager::Models() { return TheModels().models; }

GameModel& ModelManager::Get(const std::type_info& type) {
  const auto found = TheModels().byType.find(type);
  if (found != TheModels().byType.end()) return *found->second;
  Log::Error("Can not find Model {0}!", TypeName(type));
  throw NullReferenceError(Format("Can not find Model {0}!", TypeName(type)));
}

}  // namespace velmora

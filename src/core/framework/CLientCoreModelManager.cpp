/*
 * Keeps the core's models in one list per application and finds them by class. ListModels must
 * come before InitModels, which has the models made, initialised and registered once. Destroy
 * empties the list and permits a new start, while Clear leaves the models registered.
 */
#include "core/framework/CLientCoreModelManager.h"

#include "base/AppStatic.h"
#include "base/Log.h"

namespace velmora {
namespace {

struct CoreModels {
  std::vector<Ref<GameModel>> Models;
  bool IsModelInited = false;
};

// Kept apart from the models, which Destroy lets go: the list is the composition's, not the start's.
struct CoreModelList {
  std::vector<Ref<GameModel>> (*List)() = nullptr;
};

std::vector<Ref<GameModel>>& Models() { return AppStatic<CoreModels>().Models; }

// On a reference to a polymorphic object typeid gives the actual class, so a model is not found
// under the name of its base.
const std::type_info& ClassOf(const GameModel& model) { return typeid(model); }

GameModel* Find(const std::type_info& type) {
  for (const Ref<GameModel>& model : Models()) {
    if (ClassOf(*model) == type) return model.Get();
  }
  return nullptr;
}

}  // namespace

void CLientCoreModelManager::InitModels() {
  const auto list = AppStatic<CoreModelList>().List;
  if (!list) throw ClientCoreException("The core's models were made before their list was handed in (ListModels).");
  // Tested after the list, so that a call that throws for want of one does not use up the first
  // start.
  if (!FirstStart()) return;
  Init(list());
}

void CLientCoreModelManager::ListModels(std::vector<Ref<GameModel>> (*list)()) {
  AppStatic<CoreModelList>().List = list;
}

bool CLientCoreModelManager::FirstStart() { return !std::exchange(AppStatic<CoreModels>().IsModelInited, true); }

void CLientCoreModelManager::Init(const std::vector<Ref<GameModel>>& models) {
  for (const Ref<GameModel>& model : models) {
    if (Find(ClassOf(*model)))
      throw ClientCoreException(Format("'{0}' is registered twice.", TypeName(ClassOf(*model))));
    // While a model initialises, it can find those before it in the list, but not itself or later
    // ones.
    model->Init();
    Models().push_back(model);
  }
}

GameModel* CLientCoreModelManager::Get(const std::type_info& type) {
  GameModel* model = Find(type);
  if (!model) Log::Error("Can not find Model {0}!", TypeName(type));
  return model;
}

void CLientCoreModelManager::Clear() {
  for (const Ref<GameModel>& model : Models()) model->Clear();
}

void CLientCoreModelManager::Destroy() {
  for (const Ref<GameModel>& model : Models()) model->Destroy();
  // Resets the flag along with the models; the function from ListModels stays, so InitModels can
  // run again.
  AppStatic<CoreModels>() = {};
}

}  // namespace velmora

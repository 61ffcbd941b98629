#pragma once

#include <typeinfo>
#include <vector>

#include "core/framework/GameModel.h"

namespace velmora {

// The core's own models, by exact class and in the order of their registration.
class CLientCoreModelManager {
 public:
  // Once the data tables are in: makes the models of the list handed in by ListModels. Later calls do nothing; without
  // a list it throws.
  static void InitModels();
  // The core's models, in the order of their registration. They are the world's, listed in core/world/model/ above
  // the framework, and the core's root hands the list in as it is installed.
  static void ListModels(std::vector<Ref<GameModel>> (*list)());
  // True at the first call after the start or a Destroy, so that InitModels starts the models once.
  static bool FirstStart();
  // Each model is initialised and then registered.
  static void Init(const std::vector<Ref<GameModel>>& models);

  // Logs an error when there is no T.
  template <class T>
  static Ptr<T> Get() {
    return static_cast<T*>(Get(typeid(T)));
  }

  static void Clear();
  static void Destroy();

 private:
  static GameModel* Get(const std::type_info& type);
};

}  // namespace velmora

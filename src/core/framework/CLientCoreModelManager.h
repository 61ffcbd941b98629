#pragma once

#include <typeinfo>
#include <vector>

#include "core/framework/GameModel.h"

namespace velmora {

// The core's own models, by exact class and in the order of their registration.
class CLientCoreModelManager {
 public:
  // Once the data tables are in. Later calls do nothing. The world's models are listed in core/world/model/, above
  // the framework.
  static void InitModels();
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

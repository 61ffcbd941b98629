#pragma once

#include <typeinfo>
#include <vector>

#include "base/Ref.h"

namespace velmora {

class GameModel;

// Holds the game layer's models. They are created once; between two logins they are only cleared.
class ModelManager {
 public:
  // Creates the models of ModelList.cpp, unless that has been done.
  static void InitModels();
  static void Clear();
  static void Destroy();

  // Logs and throws when there is no model of exactly this class.
  template <class T>
  static T& Get() {
    return static_cast<T&>(Get(typeid(T)));
  }

  // In the order of creation.
  static const std::vector<Ref<GameModel>>& Models();

 private:
  static std::vector<Ref<GameModel>> CreateModels();
  static void Init(const std::vector<Ref<GameModel>>& models);
  static GameModel& Get(const std::type_info& type);
};

}  // namespace velmora

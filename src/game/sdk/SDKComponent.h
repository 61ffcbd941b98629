#pragma once

#include <vector>

#include "base/Ref.h"
#include "core/framework/ClientCoreComponent.h"
#include "game/HotfixMain.h"
#include "game/sdk/SDKBase.h"

namespace velmora {

// Owns the SDK wrappers from the start of the game layer to its end.
class SDKComponent : public ClientCoreComponent {
 public:
  void Init() override;
  void Update() override;
  void Shutdown() override;
  void Clear();

  // Empty when there is no such wrapper.
  template <class T>
  Ptr<T> Get() const {
    for (const Ref<SDKBase>& wrapper : m_SDKCollector) {
      if (const auto found = wrapper.As<T>()) return found;
    }
    return nullptr;
  }

 private:
  std::vector<Ref<SDKBase>> m_SDKCollector;
};

}  // namespace velmora

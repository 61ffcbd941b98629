#pragma once

#include <string_view>

#include "base/Delegate.h"
#include "core/framework/ClientCoreComponent.h"

namespace velmora {

// The core's door to the game layer, which it cannot name in code: it enters once, and from then on runs the action
// that the game layer has left here.
class HotfixComponent : public ClientCoreComponent {
 public:
  // The application names its game layer's start (`StartHotfixMain`) here before the core starts.
  static void RegisterEntry(Action start);

  // Throws when no entry is registered.
  void LoadHotfixAssembly();
  void GotoHotfix();
  bool HasEntered() const { return m_HasEntered; }

  void Update() override { UpdateAction(); }

  Action UpdateAction;
  // The core runs neither of these.
  Action LateUpdateAction;
  Action OnApplicationQuitAction;

 private:
  Action m_Start;
  bool m_HasEntered = false;
};

}  // namespace velmora

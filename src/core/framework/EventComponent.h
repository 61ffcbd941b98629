#pragma once

#include "core/framework/EventPool.h"
#include "core/framework/GameModuleManager.h"

namespace velmora {

// A bus whose queue is delivered at the start of every frame.
class EventManager : public ClientCoreModule, public EventPool {
 public:
  EventManager() : EventPool({.AllowNoHandler = true, .AllowMultiHandler = true}) {}

  int Priority() const override { return 100; }
  void Update(float, float) override { DeliverQueued(); }
  void Shutdown() override { Reset(); }
};

// The core's bus.
class EventComponent : public ModuleComponent<EventManager> {};

}  // namespace velmora

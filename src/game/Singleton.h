#pragma once

#include "base/AppStatic.h"
#include "base/Trackable.h"

namespace velmora {

// Hears when the player enters and leaves the game.
class ISingletonProcedure : public Trackable {
 public:
  virtual void OnEnter() {}
  virtual void OnLeave() {}
};

template <class T>
class SingletonBase : public ISingletonProcedure {
 public:
  static T& Instance() { return AppStatic<T>(); }
};

class SingletonMgr {
 public:
  // The preload names the singletons, since they live in higher folders: `InitSingleton<RedDotController>()`.
  template <class... Singletons>
  static void InitSingleton() {
    (Add(Singletons::Instance()), ...);
  }

  static void OnEnter();
  static void OnLeave();

 private:
  static void Add(ISingletonProcedure& singleton);
};

}  // namespace velmora

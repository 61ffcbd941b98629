#pragma once

#include <string>

#include "base/Scope.h"
#include "game/HotfixObjectPool.h"

namespace velmora {

// A pooled copy of one of the prefabs under Effects/. Its object is the Target.
class EffSceneObject : public HotfixObjectBase {
 public:
  // Effects are made in world units, and a canvas has this many units to one of those.
  static constexpr float kCanvasScale = 192;

  EffSceneObject(std::string effectName, Handle<SceneObject> object);

  // Puts all that the effect draws on the layer of what it hangs under, sorts it, and scales it for a canvas. The
  // order that it has already sorts and scales nothing again.
  void SetSortingOrder(int order);

  void OnSpawn() override { m_IsInUse = true; }
  void OnUnspawn() override;

 private:
  friend class EffGameObjectHelper;

  int m_SortingOrder = 0;
  bool m_IsInUse = true;
  Scope m_WhileInUse;
};

class EffGameObjectHelper {
 public:
  using Callback = Delegate<void(const Ref<EffSceneObject>&)>;

  // An idle effect comes at once, and hidden; a new one when it has loaded, unless the callback's owner is gone by
  // then. The caller parents, sorts and shows it.
  static void Create(const std::string& effectName, const Callback& resultCallback);
  // Ignores an effect that is absent or idle.
  static void Recycle(const Ref<EffSceneObject>& effect, float delaySecond = 0);

  // The order that a screen has chosen for its effects.
  static int EffectSortingOrder();
  static void SetEffectSortingOrder(int order);

  static ObjectPool<EffSceneObject>& EffectPool();
};

}  // namespace velmora

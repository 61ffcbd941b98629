#pragma once

#include <map>

#include "core/framework/ObjectPoolComponent.h"
#include "core/framework/PoolSetting.h"

namespace velmora {

class SceneObject;

// A reusable view of a screen: a list entry, a card, an effect.
class HotfixObjectBase : public PooledObject {
 public:
  explicit HotfixObjectBase(Handle<SceneObject> target = nullptr) : Target(std::move(target)) {}

  const void* TargetAddress() const override { return Target.Get(); }
  // Destroys the view.
  void Release(bool isShutdown) override;

  Handle<SceneObject> Target;
};

using HotfixObjectPoolBase = ObjectPoolBase;
template <class T>
using IHotfixObjectPool = ObjectPool<T>;

// Unlike the core's, these pools are limited by default, and the pool settings overrule what their creator asks for.
class HotfixObjectPoolManager : public ObjectPoolManager {
 public:
  // A spare cell keeps the pictures that it showed last, and with them whole atlas pages: a few of each kind are
  // enough to refill a list quickly.
  static constexpr int DefaultCapacity = 8;
  static constexpr float DefaultExpireTime = 180;

  void SetPoolSetting(const PoolSetting& poolSetting);

  template <class T>
  Handle<ObjectPool<T>> GetOrCreateSingleSpawnObjectPool(std::string_view name) {
    return HasObjectPool<T>(name) ? GetObjectPool<T>(name) : CreateSingleSpawnObjectPool<T>(name);
  }
  template <class T>
  Handle<ObjectPool<T>> GetOrCreateMultiltSpawnObjectPool(std::string_view name) {
    return HasObjectPool<T>(name) ? GetObjectPool<T>(name) : CreateMultiSpawnObjectPool<T>(name);
  }

 private:
  ObjectPoolLimits LimitsFor(std::string_view name, const ObjectPoolOptions& options) const override;

  std::map<std::string, PoolSetting::PoolItem, std::less<>> m_PoolSettingDic;
};

class HotfixObjectPoolComponent : public ModuleComponent<HotfixObjectPoolManager> {
 public:
  void Init() override;

  // Far off the screen, for the views of unspawned objects. Empty when the scene has no object "PoolRoot".
  Handle<SceneObject> PoolRoot() const { return m_PoolRoot; }

 private:
  Handle<SceneObject> m_PoolRoot;
};

}  // namespace velmora

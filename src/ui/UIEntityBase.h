#pragma once

#include <string>
#include <typeinfo>

#include "base/Scope.h"
#include "base/UserData.h"
#include "engine/prefab/ReferenceCollector.h"
#include "game/HotfixMain.h"
#include "game/HotfixObjectPool.h"

namespace velmora {

// A small view with a template of its own, pooled by class: an item cell, a badge, a row.
//
//   UIEntityBase::Pop<RewardCell>(WhileOpen(), reward, {this, [this](RewardCell& cell) { cell.SetParent(m_Grid); }});
class UIEntityBase : public HotfixObjectBase {
 public:
  // `action` runs once the entity is set up: at once for one from the pool, else when its template has loaded. If the
  // owner of `action` has gone by then, the entity goes back to the pool.
  template <class T>
  static Ref<T> Pop(const UserData& userData = {}, const Delegate<void(T&)>& action = {}) {
    const auto pool = HotfixMain::HotfixObjectPool().GetOrCreateSingleSpawnObjectPool<T>(PoolNameOf(TypeName<T>()));
    const Ref<T> entity = pool->SpawnOr([] { return MakeRef<T>(); });
    const auto ready = Action::Adapt(action, [action, self = entity.Get()] { action(*self); });
    entity->Begin(pool.Get(), userData, action ? std::optional(ready) : std::nullopt);
    return entity;
  }
  // The same, recycled at the end of the scope at the latest.
  template <class T>
  static Ref<T> Pop(Scope& scope, const UserData& userData, const Delegate<void(T&)>& action = {}) {
    const Ref<T> entity = Pop<T>(userData, action);
    entity->RecycleWith(scope);
    return entity;
  }

  // Does nothing the second time.
  virtual void Recycle();
  virtual void SetParent(const Handle<SceneObject>& parent);
  // As that child of the parent, for a list whose entries do not become ready in their order.
  void InsertInto(const Handle<SceneObject>& parent, int index);
  virtual void SetScale(const Vector3& scale);
  // May be called before the template has loaded.
  void SetActive(bool visible);

  // Empty until the template has loaded.
  const Handle<SceneObject>& Object() const { return Target; }
  bool IsInited() const { return m_IsInited; }
  bool IsInUse() const { return m_IsInUse; }
  // Ends when the entity is recycled.
  Scope& WhileInUse() { return m_WhileInUse; }

  void OnUnspawn() override;

 protected:
  explicit UIEntityBase(std::string prefabName) : m_PrefabName(std::move(prefabName)) {}

  // Once for each instance.
  virtual void Init() {}
  // On every Pop. An override calls this one.
  virtual void Setup(const UserData& /*userData*/) { Target->SetActive(m_Active); }

  // What the entity was popped with, read in Setup as a form reads what it opens with: the value when it is a T, and
  // empty when there is none or when it is of another type, which is an error in the log.
  template <class T>
  Ptr<const T> SetupWith(const UserData& userData) const {
    if (userData && !userData.Is<T>()) ReportWrongType(typeid(T), *userData.Type());
    return userData.As<T>();
  }
  // The same, with `fallback` in place of an empty value: for an entity that shows something true without one.
  template <class T>
  T SetupWith(const UserData& userData, T fallback) const {
    const auto value = SetupWith<T>(userData);
    return value ? *value : std::move(fallback);
  }

  ReferenceCollector& RC() const { return *m_Rc; }

 private:
  static std::string PoolNameOf(const std::string& typeName) { return typeName.substr(typeName.rfind(':') + 1); }

  void ReportWrongType(const std::type_info& wanted, const std::type_info& given) const;
  void Begin(Handle<ObjectPoolBase> pool, const UserData& userData, const std::optional<Action>& ready);
  void InitInstance(const UserData& userData, const std::optional<Action>& ready);
  void RecycleWith(Scope& scope);

  const std::string m_PrefabName;
  Handle<ObjectPoolBase> m_Pool;
  Handle<ReferenceCollector> m_Rc;
  Scope m_WhileInUse;
  bool m_IsInited = false;
  bool m_IsInUse = false;
  bool m_Active = true;
};

}  // namespace velmora

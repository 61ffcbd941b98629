#pragma once

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "engine/scene/NameId.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class Animator;
class Asset;
class Prefab;

// One use of a pooled scene object. Until the template has loaded, and after the instance has been freed, there is no
// object: the setters then do nothing and the getters give defaults.
class PrefabInstance : public Trackable {
 public:
  explicit PrefabInstance(std::string prefabName) : m_PrefabName(std::move(prefabName)) {}

  // Below "Assets/Res/" and without the extension: "Prefabs/World/cell_select".
  const std::string& PrefabName() const { return m_PrefabName; }
  bool Valid() const { return static_cast<bool>(m_Go); }
  Handle<SceneObject> Trans() const { return m_Go; }
  // Takes the object out of the pool for good.
  void Destroy();

  // Local values.
  void SetPosition(const Vector3& position);
  void SetRotation(const Quaternion& rotation);
  void SetScale(const Vector3& scale);
  // Without an object, `onComplete` runs at once.
  void SetRotation(const Quaternion& endValue, float duration, const Action& onComplete = {});
  void SetTweenMove(const Vector3& endLocalPos, float moveTime, const Action& onComplete = {});

  // World values.
  Vector3 Position() const { return m_Go ? m_Go->Position() : Vector3(); }
  Vector3 Forward() const { return m_Go ? m_Go->Forward() : kForward; }
  Vector3 Right() const { return m_Go ? m_Go->Right() : kRight; }

  void SetParent(const Handle<SceneObject>& parent, bool worldPositionStays);
  // Takes effect with the next delivery of the core's events.
  void AddToUIGroup(const std::string& groupName, bool worldPositionStays);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  void SetName(std::string name);
  void SetVisible(bool visible);

  // The first animator of the object or its children. Its signals tell when a clip ends.
  Handle<Animator> GetAnimator() const { return m_Animator; }
  void SetAnimatorBool(NameId parameter, bool value);
  void SetAnimatorInt(NameId parameter, int value);
  void PlayAnimation(NameId clip);

  template <class T>
  Handle<T> GetComponent() const {
    return m_Go ? m_Go->GetComponent<T>() : nullptr;
  }
  template <class T>
  Handle<T> GetOrAddComponent() {
    return m_Go ? m_Go->GetOrAddComponent<T>() : nullptr;
  }

 private:
  friend class PrefabPool;

  void Bind(const Handle<SceneObject>& object);

  std::string m_PrefabName;
  Handle<SceneObject> m_Go;
  Handle<Animator> m_Animator;
  bool m_IsWaiting = false;
};

// The copies of one template, which is loaded on the first request.
//
//   PrefabPool::NewInstance("Prefabs/World/cell_select", {this, &Self::OnMarkerLoaded}, m_Marker);
//   PrefabPool::FreeInstance(m_Marker);
class PrefabPool : public Trackable {
 public:
  // Sets `inst`, and calls back when it has its object: at once if the template is there, never if it fails to load.
  // A reused object keeps the parent and the placement of its last use.
  static Ref<PrefabInstance> NewInstance(const std::string& prefabName, const Action& onLoadComplete,
                                         Ref<PrefabInstance>& inst);
  // Hides the object, keeps it for the next request and empties `inst`. One that is still loading never appears.
  static void FreeInstance(Ref<PrefabInstance>& inst);
  // Destroys the unused objects and forgets the templates. Free the instances first.
  static void Clear();

 private:
  struct WaitForLoadingInstance {
    Ref<PrefabInstance> Instance;
    Action OnLoadComplete;
  };

  static Ref<PrefabPool> PoolOf(const std::string& prefabName);
  void OnPrefabLoadComplete(const Ref<Asset>& asset);
  void Provide(PrefabInstance& instance);

  Ref<Prefab> m_Prefab;
  std::vector<Handle<SceneObject>> m_FreeObjects;
  std::vector<WaitForLoadingInstance> m_WaitForLoadingInstances;
  std::size_t m_WaitingAfterSweep = 0;
};

}  // namespace velmora

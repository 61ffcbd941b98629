#pragma once

#include <vector>

#include "core/framework/ModelEntity.h"
#include "core/world/view/ViewComponent.h"

namespace velmora {

// What shows one entity of the world model: a body made from a template, and components. It is pooled.
class ViewEntity : public IReference, public Trackable {
 public:
  void Clear() override;
  virtual void SetVisible(bool visible);
  virtual Vector3 GetPosInWorld() const { return {}; }
  // Far from the view, what only moves to be seen on the body rests, and it catches up as the view comes near
  // (SetRestingBelow).
  void SetResting(bool resting);
  bool IsResting() const { return m_Resting; }

  // A view that has been removed is released once both hold.
  virtual bool CanDestroy() const { return m_LoadComplete; }
  bool IsViewInitFinish() const;

  // The caller initialises the component.
  template <class T>
  Ref<T> AddComponent() {
    const Ref<T> component = ReferencePool::Acquire<T>();
    m_Components.push_back(component);
    return component;
  }
  // The first component whose class is exactly T.
  template <class T>
  Ref<T> GetComponent() const {
    return Ref<T>(std::static_pointer_cast<T>(FindComponent(typeid(T)).Shared()));
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  template <class T>
  bool RemoveComponent() {
    return RemoveComponent(typeid(T));
  }

  int64_t Id = 0;

 protected:
  void Init(const ModelEntity& model);
  // Replaces the body. OnPrefabLoadComplete runs before this returns when the template is loaded already.
  void LoadPrefab(const std::string& templateName);
  virtual void OnPrefabLoadComplete() = 0;
  bool HasBody() const;
  // Whatever else of the view rests with its body: an effect beside it.
  virtual void OnRestingChanged() {}
  // Whether the ray meets the sea no farther than `radius` from the body.
  bool HitsBody(const Ray& ray, float radius) const;

  Ref<PrefabInstance> m_PrefabInstance;
  // Ends with Clear.
  Scope m_InUse;

 private:
  void OnInstanceArrived();
  Ref<ViewComponent> FindComponent(const std::type_info& type) const;
  bool RemoveComponent(const std::type_info& type);

  std::vector<Ref<ViewComponent>> m_Components;
  bool m_LoadComplete = true;
  bool m_Resting = false;
};

}  // namespace velmora

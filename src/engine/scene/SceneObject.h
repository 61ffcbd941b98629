#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace velmora {

class Scene;

// Cameras choose what they draw by a mask with one bit for each layer.
struct Layers {
  static constexpr int kDefault = 0;
  static constexpr int kUI = 5;
  static constexpr int kCount = 32;

  // -1 for an unknown name.
  static int FromName(std::string_view name) { return name == "Default" ? kDefault : (name == "UI" ? kUI : -1); }
  static constexpr uint32_t Mask(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0; }
};

// A node of the one tree that holds the world and the interface: a name, a transform, components and children.
// Its parent, or else its scene, owns it; everybody else keeps a Handle.
class SceneObject final : public Trackable {
 public:
  // Without a parent the object becomes a root of the active scene. It takes its parent's layer.
  static Handle<SceneObject> Create(std::string name, Handle<SceneObject> parent = nullptr);
  // A root outside every scene. Nothing below it wakes or is drawn; it is there to be cloned.
  static Ref<SceneObject> CreateTemplate(std::string name);

  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  // A deep copy with the same name and local transform, last among the children of `parent`. Its behaviours wake
  // before this returns.
  Handle<SceneObject> Clone(Handle<SceneObject> parent = nullptr) const;
  // Takes the object and its descendants out of the tree and empties their handles. The memory lasts until the end
  // of the frame, so an object may destroy itself in its own callback.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const { return m_Destroyed; }

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::string& Tag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }
  int Layer() const { return m_Layer; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);
  // The names from the root down, joined by slashes.
  std::string Path() const;

  bool ActiveSelf() const { return m_ActiveSelf; }
  bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool active);

  // Hierarchy

  // Empty for a root.
  Handle<SceneObject> Parent() const { return ParentPointer(); }
  // The same without a handle's cost, for a walk that changes nothing.
  SceneObject* ParentPointer() const { return m_Parent && !m_Parent->m_Scene ? m_Parent : nullptr; }
  // Empty for a template.
  Ptr<Scene> GetScene() const;
  // Makes the object the last child of `parent`, or a root. Nothing happens when that is its parent already.
  void SetParent(Handle<SceneObject> parent, bool keepWorldTransform = true);
  // True for the object itself too.
  bool IsChildOf(const SceneObject& ancestor) const;

  int ChildCount() const { return static_cast<int>(ChildSpan().size()); }
  // Throws for an index out of range.
  Handle<SceneObject> Child(int index) const;
  // A snapshot: the loop over it may change the tree.
  std::vector<Handle<SceneObject>> Children() const;
  // No copy: the loop over it must not change the tree.
  std::span<const std::unique_ptr<SceneObject>> ChildSpan() const;
  // A child by name, or a descendant by a path such as "Panel/Title". Inactive objects are found too.
  Handle<SceneObject> Find(std::string_view path) const;
  // The first descendant of that name, depth first.
  Handle<SceneObject> FindDescendant(std::string_view name) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Transform

  const Vector3& LocalPosition() const { return m_LocalPosition; }
  const Quaternion& LocalRotation() const { return m_LocalRotation; }
  const Vector3& LocalScale() const { return m_LocalScale; }
  Vector3 LocalEulerAngles() const { return EulerAnglesOf(m_LocalRotation); }
  void SetLocalPosition(const Vector3& position);
  void SetLocalRotation(const Quaternion& rotation);
  void SetLocalScale(const Vector3& scale);
  void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

  Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
  Quaternion Rotation() const;
  // The product of the scales from the root down.
  Vector3 WorldScale() const;
  void SetPosition(const Vector3& position);
  void SetRotation(const Quaternion& rotation);
  // Turns about the object's own axes.
  void Rotate(const Vector3& degrees) { SetLocalRotation(m_LocalRotation * Euler(degrees)); }
  Vector3 Forward() const { return Rotation() * kForward; }
  Vector3 Up() const { return Rotation() * kUp; }
  Vector3 Right() const { return Rotation() * kRight; }

  const Matrix4& LocalToWorld() const {
    if (m_MatrixStale) RefreshMatrix();
    return m_LocalToWorld;
  }
  // Grows each time LocalToWorld is worked out again, after a move of the object or of one above it: while it stands,
  // the place is the same bit for bit, and whoever compares places can compare this instead.
  uint64_t PlaceCount() const {
    if (m_MatrixStale) RefreshMatrix();
    return m_PlaceCount;
  }
  Vector3 TransformPoint(const Vector3& local) const { return velmora::TransformPoint(LocalToWorld(), local); }
  // An axis that is scaled to nothing gives 0.
  Vector3 InverseTransformPoint(const Vector3& world) const;

  // Components. T may also be an interface, for FindComponent.

  template <class T, class... Args>
  Handle<T> AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Handle<T> handle = component.get();
    Attach(std::move(component));
    return handle;
  }
  template <class T>
  T* FindComponent() const {
    for (const auto& component : m_Components) {
      if (T* match = CastComponent<T>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  Handle<T> GetComponent() const {
    return FindComponent<T>();
  }
  template <class T>
  Handle<T> GetOrAddComponent() {
    if (T* found = FindComponent<T>()) return found;
    return AddComponent<T>();
  }
  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    std::vector<Handle<T>> found;
    AppendComponents(found);
    return found;
  }
  // These search the object itself first.
  template <class T>
  Handle<T> GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->m_Parent) {
      if (T* found = object->FindComponent<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  Handle<T> GetComponentInChildren(bool includeInactive = false) const {
    if (T* found = FindComponent<T>()) return found;
    for (const auto& child : ChildSpan()) {
      if (!includeInactive && !child->m_ActiveSelf) continue;
      if (Handle<T> found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Handle<T>> found;
    AppendComponentsInChildren(found, includeInactive);
    return found;
  }
  // No copy: the loop over it must not add or destroy components.
  std::span<const std::unique_ptr<Component>> ComponentSpan() const { return m_Components; }
  // Changes whenever a component is added or removed, to a value that no other object's components have had: what
  // was found among them holds while it stands.
  uint64_t ComponentsStamp() const { return m_ComponentsStamp; }

 private:
  friend class Component;
  friend class Scene;

  explicit SceneObject(std::string name) : m_Name(std::move(name)) {}

  template <class T>
  void AppendComponents(std::vector<Handle<T>>& found) const {
    for (const auto& component : m_Components) {
      if (T* match = CastComponent<T>(component.get())) found.push_back(match);
    }
  }
  template <class T>
  void AppendComponentsInChildren(std::vector<Handle<T>>& found, bool includeInactive) const {
    AppendComponents(found);
    for (const auto& child : ChildSpan()) {
      if (includeInactive || child->m_ActiveSelf) child->AppendComponentsInChildren(found, includeInactive);
    }
  }
  template <class Visit>
  void VisitTree(Visit visit);

  static uint64_t NewComponentsStamp();
  void Attach(std::unique_ptr<Component> component);
  void Remove(Component& component);
  void Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  std::unique_ptr<SceneObject> CopyTree(CloneMap& map) const;
  void RefreshActive();
  void MarkActive(std::vector<Component*>& affected);
  void NotifyChildrenChanged();
  void InvalidateMatrix();
  void RefreshMatrix() const;

  std::string m_Name;
  std::string m_Tag;
  int m_Layer = Layers::kDefault;
  bool m_ActiveSelf = true;
  bool m_ActiveInHierarchy = false;
  bool m_Dying = false;
  bool m_Destroyed = false;
  mutable bool m_MatrixStale = true;
  mutable uint64_t m_PlaceCount = 0;

  // Set on the hidden object that holds a scene's roots.
  Scene* m_Scene = nullptr;
  SceneObject* m_Parent = nullptr;
  // A child that leaves its parent leaves a hole in its place, so that taking n children from one parent costs n:
  // ChildSpan sweeps the holes out before the children are next read, and Detach once they outnumber the children.
  // Each child knows its place in its parent's vector, holes counted.
  mutable std::vector<std::unique_ptr<SceneObject>> m_Children;
  mutable size_t m_ChildHoles = 0;
  size_t m_Place = 0;
  std::vector<std::unique_ptr<Component>> m_Components;
  uint64_t m_ComponentsStamp = 0;

  Vector3 m_LocalPosition;
  Quaternion m_LocalRotation;
  Vector3 m_LocalScale{1, 1, 1};
  mutable Matrix4 m_LocalToWorld;
};

template <class T>
Handle<T> Component::GetComponent() const {
  return m_Object->GetComponent<T>();
}
template <class T>
Handle<T> Component::GetComponentInChildren(bool includeInactive) const {
  return m_Object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
Handle<T> Component::GetComponentInParent() const {
  return m_Object->GetComponentInParent<T>();
}

}  // namespace velmora

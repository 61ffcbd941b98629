/*
 * Holds a view's body and its components together, so that showing, hiding and clearing reach
 * both. The body arrives through LoadPrefab and OnInstanceArrived, at once or later, and
 * m_LoadComplete tells CanDestroy whether one is still awaited. Resting is remembered in the same
 * way and put on the body when it comes.
 */
#include "core/world/view/ViewEntity.h"

#include "base/Log.h"
#include "core/services/objects/PrefabPool.h"
#include "engine/render/Resting.h"

namespace velmora {

void ViewEntity::Init(const ModelEntity& model) {
  Id = model.Id;
  m_LoadComplete = true;
}

void ViewEntity::Clear() {
  // What rested wakes as it goes to its pool, without catching up.
  m_Resting = false;
  m_InUse.End();
  // The list is emptied first. A release can fire events, as VcArmySkill does, and whoever then
  // asks this view for a component finds none instead of one half cleared.
  for (const auto& component : std::exchange(m_Components, {})) ReferencePool::Release(component);
  PrefabPool::FreeInstance(m_PrefabInstance);
  RenewLife();
}

void ViewEntity::SetVisible(bool visible) {
  if (m_PrefabInstance) m_PrefabInstance->SetVisible(visible);
  for (const auto& component : m_Components) component->SetVisible(visible);
}

void ViewEntity::SetResting(bool resting) {
  if (std::exchange(m_Resting, resting) == resting) return;
  if (HasBody()) SetRestingBelow(*m_PrefabInstance->Trans(), resting);
  OnRestingChanged();
}

bool ViewEntity::IsViewInitFinish() const {
  // Only the components count, not the body; a view without any is finished.
  return std::ranges::all_of(m_Components, [](const auto& component) { return component->IsViewInitFinish(); });
}

void ViewEntity::LoadPrefab(const std::string& templateName) {
  // Must come before NewInstance: the arrival may happen within that call, and its true would be
  // overwritten.
  m_LoadComplete = false;
  PrefabPool::FreeInstance(m_PrefabInstance);
  PrefabPool::NewInstance(templateName, {this, &ViewEntity::OnInstanceArrived}, m_PrefabInstance);
}

void ViewEntity::OnInstanceArrived() {
  if (!HasBody()) {
    return Log::Warning(" {0}.OnPrefabLoadComplete    m_PrefabInstance == null   ", TypeName(typeid(*this)));
  }
  m_LoadComplete = true;
  OnPrefabLoadComplete();
  if (m_Resting && HasBody()) SetRestingBelow(*m_PrefabInstance->Trans(), true);
}

bool ViewEntity::HasBody() const { return m_PrefabInstance && m_PrefabInstance->Valid(); }

bool ViewEntity::HitsBody(const Ray& ray, float radius) const {
  const auto distance = Plane().Raycast(ray);
  if (!distance || !HasBody()) return false;
  const Vector3 offset = ray.Origin + ray.Direction * *distance - m_PrefabInstance->Position();
  // Squares are compared, which saves the root: an offset of (1, 0, 1) gives 2 and hits within a
  // radius of 2, whose square is 4.
  return glm::dot(offset, offset) <= radius * radius;
}

Ref<ViewComponent> ViewEntity::FindComponent(const std::type_info& type) const {
  for (const auto& component : m_Components) {
    const ViewComponent& held = *component;
    if (typeid(held) == type) return component;
  }
  return nullptr;
}

bool ViewEntity::RemoveComponent(const std::type_info& type) {
  const Ref<ViewComponent> component = FindComponent(type);
  if (!component) return false;
  std::erase(m_Components, component);
  ReferencePool::Release(component);
  return true;
}

}  // namespace velmora

/*
 * Carries a pooled visual from the request for its template to its return. Load asks the pool,
 * OnInstanceArrived lets the subclass place and fill the instance and then applies the visibility
 * wished for meanwhile, and Clear undoes it all for the next user. HudViewComponent adds the
 * placing of a widget under the HUD root and its following of a world position.
 */
#include "core/world/view/ViewComponent.h"

#include "base/Log.h"
#include "core/services/objects/PrefabPool.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scenery/WorldSpaceUI.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "engine/prefab/ReferenceCollector.h"

namespace velmora {

void ViewComponent::Clear() {
  m_InUse.End();
  OnClear();
  PrefabPool::FreeInstance(m_PrefabInstance);
  m_ViewInitFinished = false;
  m_ViewVisible = true;
  RenewLife();
}

void ViewComponent::Load(const std::string& prefabName) {
  PrefabPool::NewInstance(prefabName, {this, &ViewComponent::OnInstanceArrived}, m_PrefabInstance);
}

void ViewComponent::OnInstanceArrived() {
  if (!m_PrefabInstance || !m_PrefabInstance->Valid()) {
    return Log::Warning(" {0}.OnPrefabLoadComplete    m_PrefabInstance == null   ", TypeName(typeid(*this)));
  }
  // Set before the hook runs, because a subclass may ask for it there: VcArmySkill starts its
  // queued battles only if this is true.
  m_ViewInitFinished = true;
  OnLoadResComplete();
  OnSetVisible(m_ViewVisible);
}

void ViewComponent::OnSetVisible(bool visible) {
  if (m_PrefabInstance) m_PrefabInstance->SetVisible(visible);
  m_ViewVisible = visible;
}

void HudViewComponent::LoadWidget(std::string_view name) { Load(Format("UI/UIForms/{0}", name)); }

void HudViewComponent::Place(const Vector3& position, const Vector3& anchor, float size) {
  World& world = SceneManager::World();
  m_PrefabInstance->SetParent(world.Objects().HUDRootTrans(), false);
  m_WorldSpaceUI = m_PrefabInstance->GetOrAddComponent<WorldSpaceUI>();
  m_WorldSpaceUI->SetWorldPos(position, true);
  m_WorldSpaceUI->SetSize(Vector3(size));
  m_WorldSpaceUI->SetAnchor(anchor);
  m_WorldSpaceUI->SetCamera(world.Camera().Cam(), world.UICamera, world.CanvasScaler);
}

void HudViewComponent::Follow(const Vector3& position) {
  // Clear leaves m_WorldSpaceUI as it was, so the first test is what keeps a reused component from
  // moving its former widget.
  if (IsViewInitFinish() && m_WorldSpaceUI) m_WorldSpaceUI->SetWorldPos(position, true);
}

ReferenceCollector& HudViewComponent::RC() const { return *m_PrefabInstance->GetComponent<ReferenceCollector>(); }

}  // namespace velmora

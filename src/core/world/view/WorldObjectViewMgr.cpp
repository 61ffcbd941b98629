#include "core/world/view/WorldObjectViewMgr.h"

#include "core/framework/CLientCoreModelManager.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/model/McManor.h"
#include "core/world/model/World.h"
#include "core/world/scenery/ManorView.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

bool WorldObjectViewMgr::Init() {
  m_ObjsRootGo = SceneObject::Create("WorldObject");
  m_ArmyRootGo = SceneObject::Create("Army");
  m_HUDRootGO = SceneObject::Create("WorldHUD");
  WorldEvents::EAAddToUIGroup::Fire({.UIGroupName = "hud", .Trans = m_HUDRootGO, .WorldPositionStays = false});
  m_Subscriptions.Subscribe<Model::World::EAManorChange>(
      this, [this](const Model::World::EAManorChange& event) { RefreshManor(event.OwnerId); });
  m_Subscriptions.Subscribe<Model::World::EAManorRemove>(
      this, [this](const Model::World::EAManorRemove& event) { RemoveManor(event.OwnerId); });
  return true;
}

void WorldObjectViewMgr::SetVisible(bool visible) {
  for (const auto& root : {m_ObjsRootGo, m_ArmyRootGo, m_HUDRootGO}) {
    if (root) root->SetActive(visible);
  }
  for (const auto& [ownerId, manor] : m_Manors) manor->SetVisible(visible);
}

void WorldObjectViewMgr::Destroy() {
  m_Subscriptions.End();
  for (const auto& [ownerId, manor] : std::exchange(m_Manors, {})) ReferencePool::Release(manor);
  for (const auto& root : {m_ObjsRootGo, m_ArmyRootGo, m_HUDRootGO}) {
    if (root) root->Destroy();
  }
}

void WorldObjectViewMgr::RefreshManor(int64_t ownerId) {
  const auto manor = CLientCoreModelManager::Get<Model::World>()->GetManor(ownerId, true);
  if (!manor) return;
  if (manor->GetCellCount() < 1) return RemoveManor(ownerId);
  Ref<ManorView>& view = m_Manors[ownerId];
  if (view) return view->Refresh(ownerId, manor->LeagueId);
  view = ReferencePool::Acquire<ManorView>();
  view->Init(ownerId, manor);
  view->SetVisible(m_ObjsRootGo && m_ObjsRootGo->ActiveSelf());
}

void WorldObjectViewMgr::RemoveManor(int64_t ownerId) {
  const auto found = m_Manors.find(ownerId);
  if (found == m_Manors.end()) return;
  ReferencePool::Release(found->second);
  m_Manors.erase(found);
}

}  // namespace velmora

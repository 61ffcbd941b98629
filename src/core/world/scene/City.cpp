/*
 * Runs the city scene by steering a camera, a root for the labels and a replaceable view that does
 * the drawing. LoadRes starts the view and asks by event for the label resources, and loading is
 * complete when both have answered. Init then listens for level-ups and for requests to show or
 * hide the city, and Enter makes it visible.
 */
#include "core/world/scene/City.h"

#include "core/world/events/SceneEvents.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRConstant.h"
#include "engine/render/Camera.h"

namespace velmora::ClientCore {
namespace {

constexpr int kCityHallType = 1;

}  // namespace

WorldCamera& City::Camera() { return SceneManager::City().m_Camera; }

Handle<SceneObject> City::NameMgrRoot() { return SceneManager::City().m_NameMgrRoot; }

void City::SetView(Ref<ICityView> view) { SceneManager::City().m_View = std::move(view); }

void City::LoadRes() {
  CreatCity();
  // Subscribed before the request is fired, or an answer given at once would be missed and loading
  // would never complete.
  m_Subscriptions.Subscribe<WorldEvents::EABuildingNameLoadResComplete>(this, &City::OnBuildingNameLoadResComplete);
  WorldEvents::EABuildingNameResLoad::Fire();
}

bool City::IsLoadResComplete() { return m_View && m_View->CityViewLoaded() && m_BuildingNameLoadResComplete; }

void City::CreatCity() {
  SetUpCamera();
  SetUpLabelRoot();
  m_NameMgrRoot->DestroyChildren();
  if (m_View) m_View->CreatCity();
}

void City::SetUpCamera() {
  // CreatCity and Init both come here, and only the first call sets the camera up.
  if (m_Camera.Cam()) return;
  m_Camera.Init(true, WorldSize);
  const auto lookAtX = TableMgr::GetDataRow<DRConstant>(TableConst::CityCameraX);
  // Without the table row the camera looks at the middle of the city: x is 5 * 10.1 / 2 = 25.25
  // and z is 3 * 10.1 / 2 = 15.15.
  m_Camera.SetLookAtPos({lookAtX ? lookAtX->Constant : WorldSize.x * 0.5f, 0, WorldSize.y * 0.5f}, false);
}

void City::SetUpLabelRoot() {
  if (m_NameMgrRoot) return;
  m_NameMgrRoot = SceneObject::Create("CityHUD");
  WorldEvents::EAAddToUIGroup::Fire({.UIGroupName = "hud", .Trans = m_NameMgrRoot, .WorldPositionStays = false});
}

void City::Init() {
  if (m_View) m_View->Init();
  SetUpCamera();
  SetUpLabelRoot();
  WorldEvents::EABuildingNameInit::Fire(m_NameMgrRoot);
  m_Subscriptions.Subscribe<WorldEvents::EABuildingLevelUp>(this, &City::OnCityLevelUp);
  m_Subscriptions.Subscribe<WorldEvents::EAShowOrHideCityCameraAndView>(this, &City::OnShowOrHidCityCameraAndView);
  // The camera stays off until Enter or a show event turns it on.
  m_Camera.SetEnable(false);
}

void City::Destroy() {
  if (m_NameMgrRoot) m_NameMgrRoot->Destroy();
  WorldEvents::EABuildingNameDestroy::Fire();
  m_Camera.Destroy();
  if (m_View) m_View->Destroy();
  m_Subscriptions.End();
  // The view itself is kept for another LoadRes, but the labels must report again.
  m_BuildingNameLoadResComplete = false;
}

void City::Enter(const UserData&) {
  WorldEvents::EABuildingNameVisble::Fire(true);
  Show(true);
  EAPlaySceneBackgroundMusic::Fire();
}

void City::Leave() { WorldEvents::EABuildingNameVisble::Fire(false); }

void City::Show(bool isShow) {
  if (m_View) m_View->SetVisible(isShow);
  m_Camera.SetEnable(isShow);
}

void City::OnCityLevelUp(const WorldEvents::EABuildingLevelUp& event) {
  if (event.Type == kCityHallType) UpdateCityResource();
}

void City::UpdateCityResource() {
  if (m_View) m_View->UpdateCityView();
}

}  // namespace velmora::ClientCore

/*
 * Builds and runs the floating view of one building. LoadRes fetches the template; CreatObj makes
 * the scene object from it, binds its elements and places it, and the setters then work on those
 * elements. Configuration and size come from EntryVO, whose ChangeState sets the lock and the
 * pose. The figure is loaded separately under SpineRoot and is recycled on its own.
 */
#include "city/harbour/BuildingEntryGameObject.h"

#include "city/harbour/BuildingEntryBase.h"
#include "city/harbour/HarbourPoint.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/world/scene/City.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scenery/WorldSpaceUI.h"
#include "data/rows/DRCitybasics.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "ui/UIComponent.h"

namespace velmora {
namespace {

constexpr float kFigureScale = 10;
constexpr int kFigureOrder = 1;

}  // namespace

void BuildingEntryGameObject::LoadRes(const Action& onLoaded) {
  const auto keep = [this, onLoaded](const Ref<Prefab>& prefab) {
    // Stored before the report, because the manager's callback at once asks the views whether they
    // have loaded.
    m_Prefab = prefab;
    onLoaded();
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetUIEntityAsset(BuildingEntry), {this, keep});
}

void BuildingEntryGameObject::CreatObj(const Handle<SceneObject>& root) {
  if (!m_Prefab) return;
  GO = m_Prefab->Instantiate(root);
  GO->SetName(EntryVO.m_Config.AnimationResources);
  // Binding must come before the steps below, which work on bound elements or on GO.
  m_View.Bind(*GO->GetComponent<ReferenceCollector>());
  m_View.Content.Get<RectTransform>()->SetSizeDelta(EntryVO.m_Content);
  m_View.Name->SetText(EntryVO.m_Config.Buildingname);
  SetNameState(false);
  SetPosition();
  EntryVO.ChangeState();
}

void BuildingEntryGameObject::SetPosition() {
  const auto space = GO->GetOrAddComponent<WorldSpaceUI>();
  space->SetCamera(ClientCore::City::Camera().Cam(), HotfixMain::UI().uiCamera(), HotfixMain::UI().GetCanvasScaler());
  if (const auto spot = ParseHarbourPoint(EntryVO.m_Config.Coordinate)) space->SetWorldPos(*spot, false);
}

void BuildingEntryGameObject::Destroy() {
  // The figure sits under SpineRoot, so it is handed back while its parent still exists.
  RecycleSpine();
  if (GO) GO->Destroy();
}

void BuildingEntryGameObject::SetLock(bool locked) { m_View.GrideBg.Object()->SetActive(locked); }

void BuildingEntryGameObject::ChangeSpine(SpineEntity::SpineAniName pose) {
  // Reuses a figure that has a Target; otherwise LoadSpine recycles what is there and starts again
  // with the new pose.
  if (m_SkeletonEntity && m_SkeletonEntity->Target) return m_SkeletonEntity->SetAni(EnumName(pose));
  LoadSpine(pose);
}

void BuildingEntryGameObject::LoadSpine(SpineEntity::SpineAniName pose) {
  const auto place = [](SkeletonEntity& figure) {
    figure.SetPosition(Vector3(0));
    figure.SetScale(Vector3(kFigureScale));
    figure.SetOrder(kFigureOrder);
  };
  RecycleSpine();
  m_SkeletonEntity = SpineHelper::LoadSpine({.AssetName = EntryVO.m_Config.AnimationResources,
                                             .AniName = pose,
                                             .ParentObj = m_View.SpineRoot.Object(),
                                             .LoadSuccessCallback = {this, place}});
}

void BuildingEntryGameObject::SetNameState(bool show) {
  // Name events can arrive before CreatObj. After it, a request to show still leaves the name
  // hidden outside the city scene.
  if (!GO) return;
  m_View.NameArea.Object()->SetActive(show && SceneManager::SceneType() == GameSceneType::City && !EntryVO.IsLocked());
}

void BuildingEntryGameObject::SetLight(ELightType light) {
  m_View.HighLight.Object()->SetActive(light == ELightType::HightLight);
  m_View.LowLight.Object()->SetActive(light == ELightType::LowLight);
}

void BuildingEntryGameObject::ShowUp() {
  const auto play = [this](const Ref<Prefab>& prefab) {
    // The view may have been destroyed while the effect was loading.
    if (!GO) return;
    for (const auto& particles :
         prefab->Instantiate(m_View.Content.Object())->GetComponentsInChildren<ParticleSystem>()) {
      // For the city hall, whose factor is 2.5, a local scale of 1 becomes 2.5; the default factor
      // of 1 changes nothing.
      particles->Object().SetLocalScale(particles->Object().LocalScale() * EntryVO.m_ShowUpScale);
    }
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetEffectAssetPath(ShowBuildingEff), {this, play});
}

}  // namespace velmora

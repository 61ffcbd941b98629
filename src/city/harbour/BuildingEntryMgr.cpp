/*
 * Owns the harbour's building entries and takes them from table rows to visible views. StartNew
 * replaces the current manager and starts loading the templates; once all have arrived an event
 * reports it, and the init event brings the root under which OnInit creates the views. Later
 * events show, hide, refresh or point at entries. The static lookups go through the current
 * manager, not through a fixed instance. Destroy ends the subscriptions and gives up the entries.
 */
#include "city/harbour/BuildingEntryMgr.h"

#include <algorithm>

#include "base/AppStatic.h"
#include "city/harbour/BuildingEntryBase.h"
#include "city/harbour/BuildingEntryGameObject.h"
#include "city/harbour/BuildingEntryKinds.h"
#include "city/training/SLGProduceSoldierFormController.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "data/TableMgr.h"
#include "data/rows/DRCitybasics.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/SceneObject.h"
#include "game/HotfixMain.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"

namespace velmora {
namespace {

constexpr float GuideTouchScale = 200;
constexpr Vector3 kPointerOffset{0, 10, 0};
constexpr Vector3 kCityHudAniOffset{0, 0, -1000};

struct CurrentManager {
  Ref<BuildingEntryMgr> Manager;
};

}  // namespace

void BuildingEntryMgr::StartNew() {
  auto& current = AppStatic<CurrentManager>().Manager;
  // The old manager must stop listening before the new one subscribes, or both would answer the
  // same events.
  if (current) current->Destroy();
  current = MakeRef<BuildingEntryMgr>();
  HotfixMain::BuildingEntryMgr() = current.Get();
  // Both callbacks are static and look up the manager on each call, so they stay valid when it is
  // replaced.
  ModelManager::Get<UserCity>().SetUnlockTest(&CheckBuildingUnlock);
  ModelManager::Get<UserCity>().SetUnlockMessage(&ShowUnlockErrorMessage);
  current->LoadRes();
}

Ref<BuildingEntryBase> BuildingEntryMgr::FindEntry(BuildingID id) {
  const auto& manager = HotfixMain::BuildingEntryMgr();
  if (!manager) return nullptr;
  for (const auto& entry : manager->m_Entries) {
    if (entry->ID == static_cast<int>(id)) return entry;
  }
  return nullptr;
}

bool BuildingEntryMgr::CheckBuildingUnlock(BuildingID id) {
  const auto entry = FindEntry(id);
  // An id without an entry counts as locked, as does any id while there is no manager.
  return entry && entry->CheckUnlock();
}

void BuildingEntryMgr::ShowUnlockErrorMessage(BuildingID id) {
  if (const auto entry = FindEntry(id)) entry->ShowUnlockErrorMessage();
}

BuildingEntryMgr::BuildingEntryMgr() {
  AddEventListener();
  InitEntryValueObject();
}

// Each entry makes its own view, which loads with LoadRes.
void BuildingEntryMgr::InitEntryValueObject() {
  for (const DRCitybasics& row : TableMgr::Rows<DRCitybasics>()) {
    // Null results are dropped here, which lets the other loops use the entries unchecked.
    if (auto entry = MakeBuildingEntry(row)) m_Entries.push_back(std::move(entry));
  }
}

void BuildingEntryMgr::AddEventListener() {
  using Init = WorldEvents::EABuildingNameInit;
  using Visible = WorldEvents::EABuildingNameVisble;
  m_WhileAlive.Subscribe<Init>(this, [this](const Init& event) { OnInit(event.Root); });
  m_WhileAlive.Subscribe<Visible>(this, [this](const Visible& event) { SetVisible(event.Visible); });
  m_WhileAlive.Subscribe<WorldEvents::EABuildingNameDestroy>(this, &BuildingEntryMgr::Destroy);
  m_WhileAlive.Subscribe<EAShowBuildingEntry>(
      this, [](const EAShowBuildingEntry& event) { ShowBuildingEntry(static_cast<BuildingID>(event.BuildingId)); });
  m_WhileAlive.Subscribe<EAGuideTouchBuildingEntry>(this, [this](const EAGuideTouchBuildingEntry& event) {
    SLGProduceSoldierFormController::PreferTabOfTask(event.TaskId);
    GuideTouch(static_cast<BuildingID>(event.BuildingId));
  });
  m_WhileAlive.Subscribe<EAHideGuideTouchBuildingEntry>(this, &BuildingEntryMgr::HideGuideTouch);
  m_WhileAlive.Subscribe<EARefreshBuildingEntryState>(this, &BuildingEntryMgr::RefreshBuildingEntryState);
}

void BuildingEntryMgr::RefreshBuildingEntryState() {
  for (const auto& entry : m_Entries) entry->ChangeState();
}

void BuildingEntryMgr::LoadRes() {
  // The city waits for the report even when there is nothing to load.
  if (m_Entries.empty()) ResLoadedCallBack();
  for (const auto& entry : m_Entries) entry->GetObj().LoadRes({this, &BuildingEntryMgr::ResLoadedCallBack});
}

bool BuildingEntryMgr::IsLoadResComplete() const {
  return std::ranges::all_of(m_Entries, [](const auto& entry) { return entry->GetObj().IsResLoadFinish(); });
}

void BuildingEntryMgr::ResLoadedCallBack() {
  // Runs after each template. With 3 entries, the first two calls find one missing and stay
  // silent; the third fires the event. An empty list counts as complete, which LoadRes relies on.
  if (IsLoadResComplete()) WorldEvents::EABuildingNameLoadResComplete::Fire();
}

void BuildingEntryMgr::OnInit(const Handle<SceneObject>& root) {
  m_Root = root;
  if (!m_Root) return;
  for (const auto& entry : m_Entries) entry->GetObj().CreatObj(m_Root);
  if (!m_CityHudAni) {
    const auto addAmbience = [this](const Ref<Prefab>& prefab) {
      // Two inits can both start this load before either result arrives; the later result then
      // finds the object made and stops. The root may also have gone meanwhile.
      if (!m_Root || m_CityHudAni) return;
      m_CityHudAni = prefab->Instantiate(m_Root);
      m_CityHudAni->SetLocalPosition(kCityHudAniOffset);
      m_CityHudAni->SetLayerRecursively(Layers::kUI);
    };
    // Bound to m_WhileAlive, so Destroy also drops a load that is still on its way.
    GameCore::Resource().Load<Prefab>(AssetUtility::GetEffectAssetPath(EffCityHudAni), {&m_WhileAlive, addAmbience});
  }
  // The views stay hidden until the visibility event asks for them.
  SetVisible(false);
}

void BuildingEntryMgr::SetVisible(bool visible) {
  if (m_Root) m_Root->SetActive(visible);
}

void BuildingEntryMgr::ShowBuildingEntry(BuildingID id) {
  if (const auto entry = FindEntry(id)) entry->GetObj().ShowUp();
}

void BuildingEntryMgr::GuideTouch(BuildingID id) {
  const auto entry = FindEntry(id);
  if (!entry || !entry->GetObj().GO) return;
  const auto building = entry->GetObj().GO;
  // One pointer serves all buildings: if it exists, it moves under the new one and nothing is
  // loaded.
  if (m_GuideTouch) {
    m_GuideTouch->SetParent(building, false);
    return;
  }
  const auto point = [this, building](const Ref<Prefab>& prefab) {
    if (!building) return;
    m_GuideTouch = prefab->Instantiate(building);
    m_GuideTouch->SetLayerRecursively(Layers::kUI);
    m_GuideTouch->SetLocalPosition(kPointerOffset);
    m_GuideTouch->SetLocalScale(GuideTouchScale);
  };
  // Of two requests that overlap, the later wins.
  m_WhilePointing.End();
  GameCore::Resource().Load<Prefab>(AssetUtility::GetEffectAssetPath(EffGuideTouch), {&m_WhilePointing, point});
}

void BuildingEntryMgr::HideGuideTouch() {
  // Without this, a pointer still loading would appear after it had been dismissed.
  m_WhilePointing.End();
  if (m_GuideTouch) m_GuideTouch->Destroy();
}

void BuildingEntryMgr::Destroy() {
  m_WhileAlive.End();
  // The member is emptied before the entries go, so a lookup during the teardown finds none. A
  // second call, as when StartNew follows the destroy event, has no entries left to destroy.
  for (const auto& entry : std::exchange(m_Entries, {})) entry->Destory();
  HideGuideTouch();
}

}  // namespace velmora

/*
 * Loads, shows and frees the scenery of the sea in stages. The settings from LoadData must have
 * arrived before LoadRes or Init does anything, and without them Update and SetVisible return at
 * once. The two loads are only started here, and the completion checks tell when they are done.
 * Load and arrival callbacks are bound to m_Pending, which Destroy ends before it frees what they
 * touch. The cell marker, the guide ships and the arrow are hidden as they arrive and appear only
 * when a call asks for them.
 */
#include "core/world/scenery/WorldView.h"

#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/PrefabPool.h"
#include "core/world/scene/WorldCamera.h"
#include "core/world/scenery/GuideCourse.h"
#include "engine/assets/TextAsset.h"
#include "engine/prefab/Prefab.h"

namespace velmora {

void WorldView::LoadData() {
  // A text that cannot be read leaves m_Data empty, so IsLoadDataComplete stays false and LoadRes
  // loads nothing.
  const auto onLoaded = [this](const Ref<TextAsset>& asset) { m_Data = WorldViewData::FromJson(asset->Text()); };
  GameCore::Resource().Load<TextAsset>(AssetUtility::GetWorldDataAssetPath("world_view", "txt"),
                                       {&m_Pending, onLoaded});
}

void WorldView::LoadRes() {
  if (!m_Data) return;
  m_Terrain.LoadRes(m_Data->Terrain);
  m_Ocean.LoadRes(m_Data->Ocean);
  m_Deco.LoadRes(m_Data->Deco);
  // The settings have no section for this view, so it shares the ocean's.
  m_KingOcean.LoadRes(m_Data->Ocean);

  PrefabPool::NewInstance("Prefabs/World/cell_select", {&m_Pending, [this] { CloseSelectCellEffect(); }},
                          m_SelectCellEffect);
  PrefabPool::NewInstance("Prefabs/Ships/ship_08", {&m_Pending, [this] { HideGuideShips(); }}, m_GuideShipsPrefab);
  const auto onArrowLoaded = [this](const Ref<Prefab>& prefab) {
    m_GuideArrowPrefab = prefab->Instantiate();
    HideGuideArrow();
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetWorldPrefabs("guide_arrow_prefab"), {&m_Pending, onArrowLoaded});
}

bool WorldView::IsLoadResComplete() const {
  const auto isLoaded = [](const Ref<PrefabInstance>& instance) { return instance && instance->Valid(); };
  // The border is not asked, since LoadRes starts nothing for it.
  return isLoaded(m_SelectCellEffect) && m_Terrain.IsLoadComplete() && m_Ocean.IsLoadComplete() &&
         m_Deco.IsLoadComplete() && m_KingOcean.IsLoadComplete() && isLoaded(m_GuideShipsPrefab) && m_GuideArrowPrefab;
}

bool WorldView::Init(WorldCamera& camera) {
  if (!m_Data) return false;
  m_Terrain.Init();
  m_Ocean.Init();
  m_Border.Init(*m_Data);
  m_KingOcean.Init();
  camera.SetBackgroundColor(m_Data->BorderColor);
  return true;
}

void WorldView::Update(float dt, const RectF& viewGroundRect) {
  if (!m_Data) return;
  m_Ocean.Update(dt);
  m_Terrain.Update(dt);
  m_Deco.Update(viewGroundRect);
  m_KingOcean.Update(dt);
}

void WorldView::SetVisible(bool visible) {
  if (!m_Data) return;
  m_Ocean.SetVisible(visible);
  m_Terrain.SetVisible(visible);
  m_Deco.SetVisible(visible);
  m_Border.SetVisible(visible);
  m_KingOcean.SetVisible(visible);
  // Showing the sea again does not bring these three back. They wait for their next call.
  if (visible) return;
  CloseSelectCellEffect();
  HideGuideShips();
  HideGuideArrow();
}

void WorldView::Destroy() {
  // This comes first, so that no late load or arrival acts on the instances freed below.
  m_Pending.End();
  PrefabPool::FreeInstance(m_SelectCellEffect);
  m_SelectedCell.reset();
  PrefabPool::FreeInstance(m_GuideShipsPrefab);
  // It was instantiated straight from its prefab, not taken from the pool, so it is destroyed and
  // not given back.
  if (m_GuideArrowPrefab) m_GuideArrowPrefab->Destroy();
  m_Deco.Destroy();
  m_Ocean.Destroy();
  m_Terrain.Destroy();
  m_Border.Destroy();
  m_KingOcean.Destroy();
  m_Data.reset();
}

std::optional<Vector3> WorldView::RayCast(const Ray& ray) {
  const auto distance = Plane().Raycast(ray);
  return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

void WorldView::ShowSelectCellEffect(const Vector3& point) {
  if (!m_SelectCellEffect) return;
  m_SelectedCell = WorldGrid::WorldToGrid(point);
  m_SelectCellEffect->SetVisible(true);
  // Going to the cell and back puts the marker at the cell's own place, wherever in the cell the
  // point lies.
  m_SelectCellEffect->SetPosition(WorldGrid::GridToWorld(*m_SelectedCell));
}

void WorldView::CloseSelectCellEffect() {
  m_SelectedCell.reset();
  if (m_SelectCellEffect) m_SelectCellEffect->SetVisible(false);
}

void WorldView::MoveFleetToTarget(const Vector3& startPos, const Vector3& endPos, float moveTime, Action callback,
                                  bool isHideUponArrival) {
  // Without the ships there is no voyage to wait for, so the caller is told at once.
  if (!m_GuideShipsPrefab) return callback();
  const GuideCourse course{startPos, endPos};
  m_GuideShipsPrefab->SetVisible(true);
  m_GuideShipsPrefab->SetPosition(startPos);
  m_GuideShipsPrefab->SetRotation(course.Heading());
  if (m_GuideArrowPrefab) course.LayArrow(*m_GuideArrowPrefab);

  const auto onArrival = [this, callback = std::move(callback), isHideUponArrival] {
    if (isHideUponArrival) HideGuideShips();
    HideGuideArrow();
    // The callback runs last, since it may start the next voyage, whose ships and arrow would
    // otherwise be hidden again.
    callback();
  };
  m_GuideShipsPrefab->SetTweenMove(course.StopPoint(), moveTime, {&m_Pending, onArrival});
}

Vector3 WorldView::GuideFleetPosition() const {
  return m_GuideShipsPrefab ? m_GuideShipsPrefab->Position() : Vector3();
}

void WorldView::HideGuideShips() {
  if (m_GuideShipsPrefab) m_GuideShipsPrefab->SetVisible(false);
}

void WorldView::HideGuideArrow() {
  if (m_GuideArrowPrefab) m_GuideArrowPrefab->SetActive(false);
}

}  // namespace velmora

#pragma once

#include "core/world/scenery/BorderView.h"
#include "core/world/scenery/DecoView.h"
#include "core/world/scenery/KingOceanView.h"
#include "core/world/scenery/OceanView.h"
#include "core/world/scenery/TerrainView.h"

namespace velmora {

class PrefabInstance;
class WorldCamera;

// The scenery of the world sea, with the marker of the selected cell and the tutorial's fleet.
class WorldView {
 public:
  // The settings come first, since they name the resources.
  void LoadData();
  bool IsLoadDataComplete() const { return m_Data.has_value(); }
  void LoadRes();
  bool IsLoadResComplete() const;
  bool Init(WorldCamera& camera);
  void Update(float dt, const RectF& viewGroundRect);
  void SetVisible(bool visible);
  void Destroy();

  const std::optional<WorldViewData>& Data() const { return m_Data; }
  // Where the ray meets the sea.
  static std::optional<Vector3> RayCast(const Ray& ray);

  // Marks the cell that holds this point. The marker stays until it is closed or moved, the sea is hidden, or what
  // stood on the marked cell leaves the sea.
  void ShowSelectCellEffect(const Vector3& point);
  void CloseSelectCellEffect();
  // The marked cell, while the marker is shown.
  std::optional<Vector2Int> SelectedCell() const { return m_SelectedCell; }

  void MoveFleetToTarget(const Vector3& startPos, const Vector3& endPos, float moveTime, Action callback,
                         bool isHideUponArrival);
  Vector3 GuideFleetPosition() const;

 private:
  void HideGuideShips();
  void HideGuideArrow();

  std::optional<WorldViewData> m_Data;
  TerrainView m_Terrain;
  OceanView m_Ocean;
  DecoView m_Deco;
  BorderView m_Border;
  KingOceanView m_KingOcean;
  Ref<PrefabInstance> m_SelectCellEffect;
  std::optional<Vector2Int> m_SelectedCell;
  Ref<PrefabInstance> m_GuideShipsPrefab;
  Handle<SceneObject> m_GuideArrowPrefab;
  // Ends with Destroy.
  Scope m_Pending;
};

}  // namespace velmora

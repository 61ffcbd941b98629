#pragma once

#include <deque>

#include "base/Scope.h"
#include "core/world/grid/BytesMap.h"
#include "core/world/grid/RectF.h"
#include "core/world/scenery/DecoPrefabPool.h"

namespace velmora {

// Trees, hills and reefs. A byte map says what stands where (0, or 1 + the index of a prototype), and only the blocks
// of it that the camera sees hold instances.
class DecoView {
 public:
  // In entries of the map. What lies beyond the last whole block is never shown.
  static constexpr Vector2Int TileSize{128, 128};

  void LoadRes(const DecoViewData& data);
  bool IsLoadComplete() const;
  void Update(const RectF& viewGroundRect);
  void SetVisible(bool visible);
  bool IsValid() const { return static_cast<bool>(m_Go); }
  void Destroy();

  // The centre of an entry of the map.
  Vector3 GridToWorld(Vector2Int cell) const;

 private:
  struct DecoTile {
    RectInt RectInAlphaMap;
    RectF RectInWorld;
    std::vector<std::unique_ptr<DecoInstance>> Instances;
    bool InstancesCreated = false;
  };

  void OnResLoadComplete(const Ref<Asset>& asset);
  void CreateTiles();
  void DestroyTiles();
  void CreateInstances(DecoTile& tile);
  void ReleaseInstances(DecoTile& tile);
  std::unique_ptr<DecoInstance> CreateInstance(int prototypeIndex, int x, int y);

  Handle<SceneObject> m_Go;
  std::vector<std::unique_ptr<DecoPrefabPool>> m_PrefabPools;
  std::optional<BytesMap> m_AlphaMap;
  std::deque<DecoTile> m_Tiles;
  Vector2 m_GridToWorld;
  Scope m_Loads;
};

}  // namespace velmora

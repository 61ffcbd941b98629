/*
 * Scatters decorations over the sea as a loaded map of values prescribes, holding instances only
 * for the blocks in view. LoadRes requests the map and sets up one pool per prototype; once the
 * map arrives, it is cut into blocks. Update then compares each block with the visible ground and
 * fills or empties it through the pools.
 */
#include "core/world/scenery/DecoView.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

// A block counts as seen this far beyond its edge, since its decorations reach out of it.
constexpr float kWorldRectIncrement = 3;

}  // namespace

void DecoView::LoadRes(const DecoViewData& data) {
  GameCore::Resource().Load<Asset>(AssetUtility::GetWorldDataAssetPath("deco", "bytes"),
                                   {&m_Loads, [this](const Ref<Asset>& asset) { OnResLoadComplete(asset); }});
  for (const DecoPrototype& prototype : data.Prototypes) {
    // A pool's id is its index in this list; ReleaseInstances relies on that to find the pool an
    // instance came from.
    m_PrefabPools.push_back(std::make_unique<DecoPrefabPool>(static_cast<int>(m_PrefabPools.size()), prototype));
  }
}

void DecoView::OnResLoadComplete(const Ref<Asset>& asset) {
  if (const auto file = asset.As<TextAsset>()) {
    m_Go = SceneObject::Create("deco");
    // The map is emplaced before it is read, so a damaged one still counts as loaded in
    // IsLoadComplete and leaves the sea without blocks.
    if (m_AlphaMap.emplace().Deserialization(file->Text())) {
      CreateTiles();
    } else {
      Log::Error("The decoration map is damaged; the sea goes without.");
    }
  }
}

bool DecoView::IsLoadComplete() const {
  return m_AlphaMap && std::ranges::all_of(m_PrefabPools, &DecoPrefabPool::IsLoadComplete);
}

Vector3 DecoView::GridToWorld(Vector2Int cell) const {
  // Gives the centre of a map entry in a world centred on the origin. With 100 entries across 200
  // units, entry 0 lies at -99 and entry 99 at 99.
  const Vector2 ground = m_GridToWorld * (Vector2(cell) + 0.5f) - kDrawnWorldSize * 0.5f;
  return {ground.x, 0, ground.y};
}

void DecoView::CreateTiles() {
  const Vector2Int size(m_AlphaMap->Width(), m_AlphaMap->Height());
  // Must be set before the loop, since GridToWorld uses it for the blocks' bounds.
  m_GridToWorld = kDrawnWorldSize / Vector2(size);
  // The division counts whole blocks only, so the map's size should be a multiple of TileSize.
  for (int y = 0; y < size.y / TileSize.y; ++y) {
    for (int x = 0; x < size.x / TileSize.x; ++x) {
      const RectInt entries{x * TileSize.x, y * TileSize.y, TileSize.x, TileSize.y};
      const Vector3 min = GridToWorld(entries.Min()) - kWorldRectIncrement;
      const Vector3 max = GridToWorld(entries.Max()) + kWorldRectIncrement;
      m_Tiles.push_back({entries, RectF(min.x, min.z, max.x, max.z)});
    }
  }
}

void DecoView::Update(const RectF& viewGroundRect) {
  // Without a valid view the blocks stay as they are.
  if (!viewGroundRect.Valid()) return;
  // Releasing first lets a block that comes into view take over the instances of one that leaves.
  for (DecoTile& tile : m_Tiles) {
    if (tile.InstancesCreated && !tile.RectInWorld.Overlap(viewGroundRect)) ReleaseInstances(tile);
  }
  for (DecoTile& tile : m_Tiles) {
    if (!tile.InstancesCreated && tile.RectInWorld.Overlap(viewGroundRect)) CreateInstances(tile);
  }
}

void DecoView::CreateInstances(DecoTile& tile) {
  const RectInt& entries = tile.RectInAlphaMap;
  for (int y = entries.y; y < entries.y + entries.height; ++y) {
    for (int x = entries.x; x < entries.x + entries.width; ++x) {
      const int value = m_AlphaMap->Get(x, y);
      if (value == 0) continue;
      // 0 means no decoration, and other values are one above the prototype's index: 3 takes pool
      // 2.
      if (auto instance = CreateInstance(value - 1, x, y)) tile.Instances.push_back(std::move(instance));
    }
  }
  // Set even if some instances could not be made, so the block is not tried again until it has
  // left the view and come back.
  tile.InstancesCreated = true;
}

std::unique_ptr<DecoInstance> DecoView::CreateInstance(int prototypeIndex, int x, int y) {
  if (prototypeIndex < 0 || prototypeIndex >= std::ssize(m_PrefabPools)) {
    Log::Error("Invalid prototype index {0}!", prototypeIndex);
    return nullptr;
  }
  DecoPrefabPool& pool = *m_PrefabPools[prototypeIndex];
  auto instance = pool.NewInstance(m_Go);
  if (!instance) return nullptr;
  instance->Go->SetLocalPosition(GridToWorld({x, y}));
  // Also undoes the flattening of an instance that was freed before.
  instance->Go->SetLocalScale(pool.Scale());
  instance->Go->SetLocalEulerAngles({90, 0, 0});
  // Rows nearer the viewer are drawn over those behind them.
  instance->SetRenderQueueOffset(m_AlphaMap->Height() - y);
  return instance;
}

void DecoView::ReleaseInstances(DecoTile& tile) {
  for (auto& instance : std::exchange(tile.Instances, {})) {
    DecoPrefabPool& pool = *m_PrefabPools[instance->PrefabId];
    pool.FreeInstance(std::move(instance));
  }
  tile.InstancesCreated = false;
}

void DecoView::SetVisible(bool visible) {
  // The object exists once the map file has arrived, so IsLoadComplete is a sufficient condition
  // for calling this.
  if (!m_Go) return Log::Error("DecoView m_Go is Null");
  m_Go->SetActive(visible);
}

void DecoView::DestroyTiles() {
  for (DecoTile& tile : std::exchange(m_Tiles, {})) ReleaseInstances(tile);
}

void DecoView::Destroy() {
  // Loads end first, so that a late map file can't build new blocks during or after the teardown.
  m_Loads.End();
  // Has to run while the pools still exist: it hands the instances back to them, and the pools
  // then destroy what they hold.
  DestroyTiles();
  if (m_Go) m_Go->Destroy();
  for (const auto& pool : std::exchange(m_PrefabPools, {})) pool->Destroy();
  m_AlphaMap.reset();
}

}  // namespace velmora

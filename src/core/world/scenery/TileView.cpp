/*
 * Covers a rectangle centred on the origin with a grid of quads and gives each its own alpha map.
 * Init creates the tiles, lets the derived view finish them in OnDisplaysCreated, and then
 * requests the maps, which OnResLoadComplete matches to the tiles by index.
 */
#include "core/world/scenery/TileView.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/NameIds.h"
#include "core/world/scenery/TextureLoads.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

constexpr int kMaxTilesPerSide = 256;

}  // namespace

bool TileView::Init(Vector2 worldSize, Vector2Int tileCount, std::string name, std::string shaderName,
                    std::string alphaMapName) {
  // A count of 300 x 4 is out of range, so the view comes up with no tiles, and Init still returns
  // true.
  if (std::min(tileCount.x, tileCount.y) < 0 || std::max(tileCount.x, tileCount.y) > kMaxTilesPerSide) {
    Log::Error("The {0} cannot have {1} x {2} tiles.", name, tileCount.x, tileCount.y);
    tileCount = {};
  }
  m_ElapsedTime = 0;
  m_WorldSize = worldSize;
  m_TileCount = tileCount;
  m_Name = std::move(name);
  m_ShaderName = std::move(shaderName);
  m_AlphaMapName = std::move(alphaMapName);
  m_Go = SceneObject::Create(m_Name);
  CreateDisplays();
  LoadRes();
  return true;
}

void TileView::CreateDisplays() {
  DestroyDisplays();
  const Vector2 size = m_WorldSize / Vector2(m_TileCount);
  for (int y = 0; y < m_TileCount.y; ++y) {
    for (int x = 0; x < m_TileCount.x; ++x) {
      const auto tile =
          DisplayObject::Create(Format("{0}_tile_{1}_{2}", m_Name, x, y), m_ShaderName, size.x, size.y, true);
      // One failure removes all the tiles, and OnDisplaysCreated is not called.
      if (!tile) return DestroyDisplays();
      // For a world 100 wide with 4 tiles, size is 25 and the centres run from 12.5 + 0 - 50 =
      // -37.5 to 12.5 + 75 - 50 = 37.5. The grid's y goes along the world's Z.
      const Vector2 centre = size * 0.5f + size * Vector2(x, y) - m_WorldSize * 0.5f;
      tile->SetPosition({centre.x, kSeaSurfaceY, centre.y});
      tile->SetParent(m_Go);
      m_Displays.push_back(tile);
    }
  }
  OnDisplaysCreated();
}

void TileView::LoadRes() {
  std::vector<LoadAssetsInputInfo> alphaMaps;
  // The same order as in CreateDisplays, x fastest, because only the index links a map to its
  // tile: with 4 tiles in x, index 6 is x 2, y 1.
  for (int y = 0; y < m_TileCount.y; ++y) {
    for (int x = 0; x < m_TileCount.x; ++x) {
      alphaMaps.emplace_back(AssetUtility::GetTextureAssetPath(Format("{0}_{1}_{2}", m_AlphaMapName, x, y), "png"));
    }
  }
  GameCore::Resource().LoadAssets(alphaMaps, {&m_Loads, [this](const auto& results) { OnResLoadComplete(results); }});
}

void TileView::OnResLoadComplete(const std::vector<LoadAssetsOutputInfo>& results) {
  for (size_t i = 0; i < results.size(); ++i) {
    // Kept even when no tile takes it, so that FreeRes can hand it back.
    m_AlphaTextures.push_back(results[i].asset);
    const auto texture = results[i].asset.As<Texture>();
    if (texture && i < m_Displays.size()) m_Displays[i]->SetTexture(ShaderPropId::AlphaMap, texture);
  }
}

void TileView::SetVisible(bool visible) {
  if (m_Go) m_Go->SetActive(visible);
}

void TileView::DestroyDisplays() {
  for (auto& tile : std::exchange(m_Displays, {})) DisplayObject::Release(tile);
}

void TileView::FreeRes() { UnloadAll(m_AlphaTextures); }

void TileView::Destroy() {
  // Ended before the rest, so that no late result is added to m_AlphaTextures after FreeRes.
  m_Loads.End();
  DestroyDisplays();
  FreeRes();
  if (m_Go) m_Go->Destroy();
}

}  // namespace velmora

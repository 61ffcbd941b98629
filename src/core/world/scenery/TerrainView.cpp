/*
 * Loads the ground textures and spreads them over the tiles that TileView creates. LoadRes has to
 * finish before Init, which builds the tiles and then gives each of them the same splats and
 * tiling. m_Splats stays unset until the load returns, which tells a pending load from one that
 * brought nothing.
 */
#include "core/world/scenery/TerrainView.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/NameIds.h"
#include "core/world/scenery/TextureLoads.h"

namespace velmora {
namespace {

constexpr std::array SPIdSplats{ShaderPropId::MainTex, ShaderPropId::Splat1, ShaderPropId::Splat2,
                                ShaderPropId::Splat3};

}  // namespace

void TerrainView::LoadRes(const TerrainViewData& data) {
  m_Data = data;
  // With SplatsCount 6, four are loaded and the error is logged. SetSplatTexture indexes
  // SPIdSplats, so a fifth would run past its end.
  const int count = std::min<int>(data.SplatsCount, SPIdSplats.size());
  if (count < data.SplatsCount) Log::Error("The terrain has room for {0} splats, not {1}.", count, data.SplatsCount);
  std::vector<LoadAssetsInputInfo> splats;
  for (int i = 0; i < count; ++i) {
    splats.emplace_back(AssetUtility::GetTextureAssetPath(Format("splat_{0}", i), "jpg"), AssetType::Of<Texture>());
  }
  GameCore::Resource().LoadAssets(splats, {&m_Loads, [this](const auto& results) { OnSplatsLoaded(results); }});
}

void TerrainView::OnSplatsLoaded(const std::vector<LoadAssetsOutputInfo>& results) {
  m_Splats.emplace();
  for (const auto& result : results) m_Splats->push_back(result.asset);
}

bool TerrainView::IsLoadComplete() const {
  // A splat that came back empty keeps this false; a finished load of no splats counts as
  // complete.
  return m_Splats && std::ranges::all_of(*m_Splats, [](const auto& splat) { return bool(splat); });
}

bool TerrainView::Init() {
  // Comes first, since the setters below loop over the m_Displays that it fills.
  TileView::Init(kDrawnWorldSize, m_Data.TileCount, "terrain", "WorldMap/Terrain", m_Data.AlphaMapName);
  for (size_t i = 0; m_Splats && i < m_Splats->size(); ++i) SetSplatTexture(i, (*m_Splats)[i].As<Texture>());
  SetTiling(static_cast<float>(m_Data.SplatsTiling));
  return true;
}

void TerrainView::SetSplatTexture(size_t index, const Ref<Texture>& texture) {
  for (const auto& tile : m_Displays) tile->SetTexture(SPIdSplats[index], texture);
}

void TerrainView::SetTiling(float tiling) {
  for (const auto& tile : m_Displays) tile->SetFloat(ShaderPropId::Tiling, tiling);
}

void TerrainView::Destroy() {
  if (m_Splats) UnloadAll(*m_Splats);
  m_Splats.reset();
  TileView::Destroy();
}

}  // namespace velmora

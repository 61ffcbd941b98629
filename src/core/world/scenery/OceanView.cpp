/*
 * Sets up and animates water, for the sea's tiles here and for other displays through the two free
 * functions. LoadRes keeps the settings and requests the textures. Init then runs TileView::Init,
 * which creates the tiles and, through OnDisplaysCreated, gives them their settings and starts
 * their mask loads; the textures are set on them last. Update only has to write the time.
 */
#include "core/world/scenery/OceanView.h"

#include <cmath>

#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/NameIds.h"
#include "engine/render/Material.h"

namespace velmora {

void SetWaterProperties(DisplayObject& water, const OceanViewData& data) {
  water.SetFloat(ShaderPropId::WaveRange, data.WaveRange);
  water.SetFloat(ShaderPropId::NoiseRange, data.NoiseRange);
  water.SetFloat(ShaderPropId::WaveDelta, data.WaveDelta);
  water.SetFloat(ShaderPropId::WaveSpeed, data.WaveSpeed);
  water.SetInt(ShaderPropId::WaveTilling, data.WaveTilling);
  water.SetInt(ShaderPropId::FoamTilling, data.FoamTilling);
  water.SetInt(ShaderPropId::BeachTilling, data.BeachTilling);
  // DisturbScale fills the first three components, and the fourth is 0.
  water.SetVector(ShaderPropId::DisturbScale, Vector4(data.DisturbScale, 0));
  water.SetFloat(ShaderPropId::FresnelFalloff, data.FresnelFalloff);
  water.SetFloat(ShaderPropId::FoamIntensity, data.FoamIntensity);
  water.SetFloat(ShaderPropId::WaveIntensity, data.WaveIntensity);
  water.SetFloat(ShaderPropId::BeachIntensity, data.BeachIntensity);
}

void SetWaterTime(DisplayObject& water, float elapsed) {
  water.SetFloat(ShaderPropId::TimeVal, elapsed);
  water.SetFloat(ShaderPropId::SinTimeVal, std::sin(elapsed));
}

void OceanView::LoadRes(const OceanViewData& data) {
  m_Data = data;
  m_Textures.LoadTexture(data.NoiseMapName, ShaderPropId::NoiseMap);
  m_Textures.LoadTexture(data.OceanGradientMapName, ShaderPropId::OceanGradientMap);
  m_Textures.LoadTexture(data.BeachMapName, ShaderPropId::BeachMap);
  m_Textures.LoadTexture(data.FoamMapName, ShaderPropId::FoamMap);
  m_Textures.LoadTexture(data.WaveMapName, ShaderPropId::WaveMap);
}

bool OceanView::Init() {
  if (!TileView::Init(kDrawnWorldSize, m_Data.TileCount, "ocean", "WorldMap/Ocean", m_Data.AlphaMapName)) return false;
  for (const auto& tile : m_Displays) {
    // The textures are handed out only here, so IsLoadComplete should be true before Init is
    // called.
    for (const auto& [property, texture] : m_Textures.All()) tile->SetTexture(property, texture);
  }
  return true;
}

void OceanView::OnDisplaysCreated() {
  for (const auto& tile : m_Displays) {
    SetWaterProperties(*tile, m_Data);
    LoadMask(*tile, true);
  }
}

// The tile owns the load, which therefore ends when the tile is released.
void OceanView::LoadMask(DisplayObject& tile, bool isFirst) {
  // The second mask is requested only after the first has arrived, because SetExtraMaterial cuts
  // its list to index + 1: filling slot 0 last would drop slot 1.
  const auto onLoaded = [this, &tile, isFirst](const Ref<Asset>& asset) {
    m_Masks.push_back(asset);
    if (!isFirst) return tile.AddOceanMaterial3(asset.As<Material>());
    tile.AddOceanMaterial2(asset.As<Material>());
    LoadMask(tile, false);
  };
  // For the tile ocean_tile_2_3 the names are ocean_tile_2_3_zhezao_1 and then
  // ocean_tile_2_3_zhezao_2.
  const std::string name = tile.Name() + (isFirst ? "_zhezao_1" : "_zhezao_2");
  GameCore::Resource().Load<Asset>(AssetUtility::GetOceanMaterialsPath(name), {&tile, onLoaded});
}

void OceanView::Update(float dt) {
  TileView::Update(dt);
  for (const auto& tile : m_Displays) SetWaterTime(*tile, m_ElapsedTime);
}

void OceanView::Destroy() {
  // Releasing the tiles ends their mask loads, so nothing is added to m_Masks after it has been
  // cleared.
  TileView::Destroy();
  m_Textures.Clear();
  m_Masks.clear();
}

}  // namespace velmora

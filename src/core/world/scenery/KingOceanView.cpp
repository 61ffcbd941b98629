/*
 * Lays two nested squares of water for the rows of the DRKingcity table and animates them. LoadRes
 * requests the shared textures, and once IsLoadComplete is true, Init creates the squares,
 * requests the alpha map and hands out the textures. OnResLoadComplete adds the alpha map when it
 * arrives, and Update writes the running time into both squares. m_Data holds the common water
 * settings, which SetProperties varies for each square.
 */
#include "core/world/scenery/KingOceanView.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/NameIds.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcity.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

constexpr const char* kName = "kingocean";
constexpr const char* kAlphaMapName = "ocean_kingcityarea";

Ref<DisplayObject> CreateSquare(std::string name, std::string_view shaderName, int side) {
  return DisplayObject::Create(std::move(name), shaderName, static_cast<float>(side), static_cast<float>(side), true);
}

}  // namespace

void KingOceanView::LoadRes(const OceanViewData& data) {
  m_Data = data;
  m_Textures.LoadTexture(data.NoiseMapName, ShaderPropId::NoiseMap);
  m_Textures.LoadTexture("ocean_black.png", ShaderPropId::KingForbiddenOceanGradientMap);
  m_Textures.LoadTexture("ocean_pink.png", ShaderPropId::KingMysteriousOceanGradientMap);
  m_Textures.LoadTexture(data.FoamMapName, ShaderPropId::FoamMap);
  m_Textures.LoadTexture(data.WaveMapName, ShaderPropId::WaveMap);
}

bool KingOceanView::Init() {
  OnInit();
  m_ElapsedTime = 0;
  m_Go = SceneObject::Create(kName);
  CreateDisplays();
  GameCore::Resource().LoadAssets({LoadAssetsInputInfo(AssetUtility::GetTextureAssetPath(kAlphaMapName, "png"))},
                                  {this, &KingOceanView::OnResLoadComplete});
  // Needs the squares from CreateDisplays, as SetTexture only reaches what is in m_Displays. It
  // runs once, so a texture that is still loading now would go in as null and not be sent again
  // when it arrives.
  for (const auto& [property, texture] : m_Textures.All()) SetTexture(property, texture);
  return true;
}

void KingOceanView::CreateDisplays() {
  DestroyDisplays();
  for (const DRKingcity& city : TableMgr::Rows<DRKingcity>()) AddDisplay(city);
}

void KingOceanView::AddDisplay(const DRKingcity& city) {
  // With PenaltyArea 10, KingCitySize 4 and SecretArea 5, the inner side is 2 * 10 + 4 + 1 = 25
  // and the outer one 25 + 2 * 5 = 35, which leaves a band 5 wide around the inner square.
  const int innerSide = 2 * city.PenaltyArea + city.KingCitySize + 1;
  const int outerSide = innerSide + 2 * city.SecretArea;
  auto outer = CreateSquare(Format("{0}_tile_{1}_Mysterious", kName, city.Id), "WorldMap/KingOcean", outerSide);
  auto inner = CreateSquare(Format("{0}_tile_{1}_Forbidden", kName, city.Id), "WorldMap/KingOcean2", innerSide);
  // Release accepts an empty Ref, so both are released whichever failed; a city gets two squares
  // or none.
  if (!outer || !inner) {
    DisplayObject::Release(inner);
    DisplayObject::Release(outer);
    return;
  }
  outer->SetPosition(WorldGrid::GridToWorld(city.KingCityPoxx, city.KingCityPoxy) + kUp * kSeaSurfaceY);
  outer->SetParent(m_Go);
  // Placing the outer square is enough: the inner one follows as its child.
  inner->SetParent(outer->Trans());
  SetProperties(*inner, city.PenaltyWaveRange, city.PenaltyNoiseRange, city.PenaltyFoamTilling);
  SetProperties(*outer, city.SecretWaveRange, city.SecretNoiseRange, city.SecretFoamTilling);
  m_Displays.push_back({inner, outer});
}

void KingOceanView::SetProperties(DisplayObject& water, float waveRange, float noiseRange, float foamTilling) const {
  // A copy, so that the values of one square do not carry over into m_Data and the next square.
  OceanViewData data = m_Data;
  data.WaveRange = waveRange;
  data.NoiseRange = noiseRange;
  data.FoamTilling = ToInt(foamTilling);
  SetWaterProperties(water, data);
}

void KingOceanView::SetTexture(NameId property, const Ref<Texture>& texture) {
  for (const auto& [inner, outer] : m_Displays) {
    // Both gradients end up in the same shader property, OceanGradientMap; the two King names only
    // tell which square gets which texture.
    if (property == ShaderPropId::KingForbiddenOceanGradientMap) {
      inner->SetTexture(ShaderPropId::OceanGradientMap, texture);
    } else if (property == ShaderPropId::KingMysteriousOceanGradientMap) {
      outer->SetTexture(ShaderPropId::OceanGradientMap, texture);
    } else {
      inner->SetTexture(property, texture);
      outer->SetTexture(property, texture);
    }
  }
}

void KingOceanView::OnResLoadComplete(const std::vector<LoadAssetsOutputInfo>& results) {
  // Stored before the check, so that UnloadAll can hand them back when the view is already
  // destroyed.
  for (const auto& result : results) m_AlphaTextures.push_back(result.asset);
  if (IsViewDestroy()) {
    Log::Warning(" KingOceanView.OnResLoadComplete    IsViewDestroy == true   ");
    return UnloadAll(m_AlphaTextures);
  }
  SetTexture(ShaderPropId::AlphaMap, m_AlphaTextures.back().As<Texture>());
  OnLoadResComplete();
}

void KingOceanView::Update(float dt) {
  m_ElapsedTime += dt;
  for (const auto& [inner, outer] : m_Displays) {
    SetWaterTime(*inner, m_ElapsedTime);
    SetWaterTime(*outer, m_ElapsedTime);
  }
}

void KingOceanView::SetVisible(bool visible) {
  if (m_Go) m_Go->SetActive(visible);
}

void KingOceanView::DestroyDisplays() {
  for (auto& [inner, outer] : std::exchange(m_Displays, {})) {
    DisplayObject::Release(inner);
    DisplayObject::Release(outer);
  }
}

void KingOceanView::Destroy() {
  DestroyDisplays();
  if (IsViewInitFinish()) UnloadAll(m_AlphaTextures);
  m_Textures.Clear();
  if (m_Go) m_Go->Destroy();
  OnDestroy();
}

}  // namespace velmora

/*
 * Declares a view whose squares are built by Init from table rows, textured by property and moved
 * by Update; LoadRes has to come first, because Init uses its settings and textures.
 */
#pragma once

#include "core/world/scenery/OceanView.h"
#include "core/world/scenery/WorldViewComponent.h"

namespace velmora {

struct DRKingcity;

// The two squares of special water round each king city.
class KingOceanView final : public WorldViewComponent {
 public:
  void LoadRes(const OceanViewData& data);
  bool IsLoadComplete() const { return m_Textures.IsLoadComplete(); }
  bool Init();
  void Update(float dt);
  void SetVisible(bool visible);
  bool IsValid() const { return static_cast<bool>(m_Go); }
  void Destroy();

 private:
  // The order of the members counts: AddDisplay fills them by position, and the loops unpack them
  // as inner, outer.
  struct Display {
    // The inner square is a child of the outer one.
    Ref<DisplayObject> ForbiddenOcean;
    Ref<DisplayObject> MysteriousOcean;
  };

  void CreateDisplays();
  void AddDisplay(const DRKingcity& city);
  void SetProperties(DisplayObject& water, float waveRange, float noiseRange, float foamTilling) const;
  void SetTexture(NameId property, const Ref<Texture>& texture);
  void OnResLoadComplete(const std::vector<LoadAssetsOutputInfo>& results);
  void DestroyDisplays();

  OceanViewData m_Data;
  ShaderTextures m_Textures;
  std::vector<Display> m_Displays;
  // Filled by OnResLoadComplete and handed back through UnloadAll.
  std::vector<Ref<Asset>> m_AlphaTextures;
  Handle<SceneObject> m_Go;
  float m_ElapsedTime = 0;
};

}  // namespace velmora

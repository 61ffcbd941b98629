#pragma once

#include "core/world/scenery/TextureLoads.h"
#include "core/world/scenery/TileView.h"
#include "core/world/scenery/WorldViewData.h"

namespace velmora {

// Every water shader takes these.
void SetWaterProperties(DisplayObject& water, const OceanViewData& data);
void SetWaterTime(DisplayObject& water, float elapsed);

// The moving sea. Each tile is drawn three times: the water, and then its two mask materials.
class OceanView final : public TileView {
 public:
  void LoadRes(const OceanViewData& data);
  bool IsLoadComplete() const { return m_Textures.IsLoadComplete(); }
  bool Init();
  void Update(float dt) override;
  void Destroy() override;

 private:
  void OnDisplaysCreated() override;
  void LoadMask(DisplayObject& tile, bool isFirst);

  OceanViewData m_Data;
  ShaderTextures m_Textures;
  std::vector<Ref<Asset>> m_Masks;
};

}  // namespace velmora

#pragma once

#include "core/world/scenery/TileView.h"
#include "core/world/scenery/WorldViewData.h"

namespace velmora {

// The land and the sea floor: up to four repeating textures, blended by each tile's alpha map.
class TerrainView final : public TileView {
 public:
  void LoadRes(const TerrainViewData& data);
  bool IsLoadComplete() const;
  bool Init();
  void Destroy() override;

 private:
  void OnSplatsLoaded(const std::vector<LoadAssetsOutputInfo>& results);
  void SetSplatTexture(size_t index, const Ref<Texture>& texture);
  void SetTiling(float tiling);

  TerrainViewData m_Data;
  std::optional<std::vector<Ref<Asset>>> m_Splats;
};

}  // namespace velmora

/*
 * Requests the sea grid as an asset and keeps it in m_BytesMap once it parses, then fires EAInted.
 * Until then IsLand answers land with an error in the log, while Row is silently empty.
 */
#include "core/world/grid/WorldMapData.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "engine/assets/TextAsset.h"

namespace velmora {

void WorldMapData::Load() {
  const std::string name = AssetUtility::GetWorldDataAssetPath("world_map", "bytes");
  GameCore::Resource().Load<TextAsset>(
      name, {&m_Loading, [this, name](const Ref<TextAsset>& asset) { OnLoaded(name, asset->Text()); }});
}

void WorldMapData::Free() {
  m_Loading.End();
  m_BytesMap.reset();
}

bool WorldMapData::IsLand(int x, int y) const {
  if (!m_BytesMap) {
    Log::Error("BytesMap has not loaded!");
    return true;
  }
  // The bounds test comes first, so Get is asked only for cells on the grid.
  return !m_BytesMap->Contains(x, y) || m_BytesMap->Get(x, y) == 0;
}

std::span<const uint8_t> WorldMapData::Row(int y) const {
  if (!m_BytesMap || y < 0 || y >= m_BytesMap->Height()) return {};
  const auto width = static_cast<size_t>(m_BytesMap->Width());
  // Rows lie one after another: with a width of 1000, row 2 starts at byte 2000.
  return std::span(m_BytesMap->Bytes()).subspan(static_cast<size_t>(y) * width, width);
}

void WorldMapData::OnLoaded(const std::string& assetName, std::string_view bytes) {
  if (BytesMap map; map.Deserialization(bytes)) {
    m_BytesMap = std::move(map);
    EAInted::Fire();
  } else {
    Log::Error("Load {0} failed!", assetName);
  }
}

}  // namespace velmora

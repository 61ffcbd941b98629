#pragma once

#include <optional>
#include <span>

#include "base/Scope.h"
#include "core/framework/GameEventArgs.h"
#include "core/world/grid/BytesMap.h"

namespace velmora {

// Tells land from sea, once its grid has loaded.
class WorldMapData {
 public:
  struct EAInted : GameEventArgs<EAInted> {};

  void Load();
  void Free();

  bool IsLoaded() const { return m_BytesMap.has_value(); }
  int Width() const { return m_BytesMap ? m_BytesMap->Width() : 0; }
  int Height() const { return m_BytesMap ? m_BytesMap->Height() : 0; }

  // Everything off the grid is land, and so is every cell before the grid has loaded.
  bool IsLand(int x, int y) const;
  // The cells of row y, 0 for land; empty off the grid and before it has loaded. For reading a whole area at once.
  std::span<const uint8_t> Row(int y) const;

 private:
  void OnLoaded(const std::string& assetName, std::string_view bytes);

  std::optional<BytesMap> m_BytesMap;
  Scope m_Loading;
};

}  // namespace velmora

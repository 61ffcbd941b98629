#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/world/grid/WorldGrid.h"

namespace velmora {

// The grid with the open sea that is drawn around it.
inline constexpr Vector2 kDrawnWorldSize{WorldGrid::WorldSize.x + 2 * WorldGrid::BorderSize.x,
                                         WorldGrid::WorldSize.y + 2 * WorldGrid::BorderSize.y};

struct TerrainViewData {
  std::string AlphaMapName;
  int SplatsCount = 0;
  int SplatsTiling = 0;
  Vector2Int TileCount;
};

struct OceanViewData {
  std::string AlphaMapName;
  Vector2Int TileCount;
  // File names, with their extensions.
  std::string NoiseMapName;
  std::string OceanGradientMapName;
  std::string BeachMapName;
  std::string WaveMapName;
  std::string FoamMapName;
  float WaveRange = 0;
  float NoiseRange = 0;
  float WaveDelta = 0;
  float WaveSpeed = 0;
  int WaveTilling = 0;
  int FoamTilling = 0;
  int BeachTilling = 0;
  Vector3 DisturbScale;
  float FresnelFalloff = 0;
  float FoamIntensity = 0;
  float WaveIntensity = 0;
  float BeachIntensity = 0;
};

struct DecoPrototype {
  std::string PrefabName;
  float Scale = 1;
};

struct DecoViewData {
  std::vector<DecoPrototype> Prototypes;
};

// The settings of the sea's scenery: the document "world_view".
struct WorldViewData {
  // None, with an error in the log, for a text that is not such a document. Absent members keep their defaults.
  static std::optional<WorldViewData> FromJson(std::string_view text);

  TerrainViewData Terrain;
  OceanViewData Ocean;
  DecoViewData Deco;
  // The least and the greatest value, and the width of the border, in degrees.
  Vector2 LongitudeRange;
  Vector2 LatitudeRange;
  float LongitudeBorder = 0;
  float LatitudeBorder = 0;
  Color BorderColor = Color::Clear();
};

}  // namespace velmora

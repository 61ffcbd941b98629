/*
 * Generates the sea world from a plan of ports and king cities and adds it to the build under one
 * package. AddWorld reads the plan from packed tables, so those tables must already be among the
 * build's assets. The generated files travel as a map from name to bytes, which the cache keeps as
 * one string of alternating name and content runs. The same loop unpacks that string whether it
 * was just made or came from the cache. The chart's sprite is added last and outside the cached
 * string, since it only names the chart texture.
 */
#include "base/Containers.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "pack/Steps.h"
#include "pack/art/Bitmap.h"
#include "worldgen/Decoration.h"
#include "worldgen/NavMeshBuilder.h"
#include "worldgen/WaterTextures.h"
#include "worldgen/WorldGenerator.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

using namespace package_format;
using Files = std::map<std::string, std::string>;

const std::string kRoot = "Assets/Res/";
constexpr const char* kPackage = "world-data";
constexpr const char* kOrigin = "tools/worldgen";
// As in content/res/world/WorldData/world_view.txt.
constexpr worldgen::Cell kTileCount{6, 4};
constexpr const char* kChartTexture = "Textures/world_chart.png";
// Goes both to PaintChart and into the sprite's size, so that the sprite covers the painted chart
// after a change.
constexpr int kChartPixelsPerCell = 3;

// The cells that two columns of a packed table give. The header line names the columns.
std::vector<worldgen::Cell> CellsOf(const Build& build, std::string_view table, std::string_view x,
                                    std::string_view y) {
  // A table that is not in the build gives an empty list, not an error.
  const auto asset = FindValue(build.Assets, Format("Assets/Res/DataTables/{0}.txt", table));
  if (!asset) return {};
  std::vector<worldgen::Cell> cells;
  std::vector<std::string_view> header;
  for (const std::string_view line : SplitViews(asset->Bytes, '\n')) {
    const auto row = SplitViews(line, '\t');
    if (line.starts_with('#')) {
      // Only a '#' line that names the x column becomes the header, so other '#' lines leave the
      // known columns in force.
      if (Contains(row, x)) header = row;
    } else if (const int column = IndexOf(header, y); IsValidIndex(row, column)) {
      // Rows too short to reach the y column never get here. Within a row x may stand before or
      // after y, since both places come from the header.
      cells.push_back({Parse<int>(row.at(IndexOf(header, x))), Parse<int>(row[column])});
    }
  }
  return cells;
}

// The size goes into the head because the deflated bytes do not carry it, and a reader needs it to
// inflate them.
std::string PackTexture(const worldgen::Picture& picture, bool repeats) {
  Bitmap bitmap(picture.Width, picture.Height);
  bitmap.Pixels.assign(picture.Pixels.begin(), picture.Pixels.end());
  std::string bytes;
  Put(bytes, TextureHead{picture.Width, picture.Height, repeats});
  return bytes + bitmap.Deflate();
}

// The cloud shadows are alike on every tile. The chart's marks stop short of each tile's own coasts.
void AddOceanMasks(Files& files, worldgen::Cell tile) {
  const std::string stem = Format("Materials/OceanMaterials/ocean_tile_{0}_{1}_zhezao_", tile.x, tile.y);
  // The texture name must match the one that AddTiles gives the same tile: for tile 2,1 both say
  // Textures/coast_2_1.png, here with kRoot in front, which AddWorld puts before the file's name
  // later.
  files[stem + "1.mat"] =
      Format("shader WorldMap/Chart\n_Control {0}Textures/coast_{1}_{2}.png\n_Rose {0}Textures/compass_rose.png\n",
             kRoot, tile.x, tile.y);
  files[stem + "2.mat"] = Format("shader WorldMap/CloudShadow\n_NoiseMap {0}Textures/ocean_noise.png\n", kRoot);
}

void AddTiles(Files& files, const worldgen::CoastMap& coast) {
  // Tiles are numbered row by row: with 6 columns, index 8 is column 8 % 6 = 2 of row 8 / 6 = 1.
  const auto tileAt = [](int index) { return worldgen::Cell{index % kTileCount.x, index / kTileCount.x}; };
  std::vector<std::string> maps(kTileCount.x * kTileCount.y);
  // The threads write only to their own slot of `maps`. The shared map of files is filled
  // afterwards on one thread, as std::map does not allow concurrent insertion.
  InParallel(maps.size(), [&](size_t i) { maps[i] = PackTexture(coast.PaintTile(tileAt(i), kTileCount), false); });
  for (int i = 0; i < std::ssize(maps); ++i) {
    files[Format("Textures/coast_{0}_{1}.png", tileAt(i).x, tileAt(i).y)] = std::move(maps[i]);
    AddOceanMasks(files, tileAt(i));
  }
}

// By name below the root. A ".png" is a packed texture.
Files Generate(const worldgen::WorldPlan& plan) {
  const worldgen::GeneratedWorld world = worldgen::GenerateWorld(plan);
  const worldgen::CoastMap coast(world, plan.Seed);
  Files files{
      {"WorldData/world_map.bytes", worldgen::SerializeGrid(world.Sea)},
      {"WorldData/nav.bytes", worldgen::BuildNavMesh(world.Sea)},
      {"WorldData/deco.bytes", worldgen::SerializeGrid(worldgen::ScatterDecoration(coast, plan))},
      {"Textures/ocean_noise.png", PackTexture(worldgen::PaintNoise(), true)},
      {"Textures/ocean_wave.png", PackTexture(worldgen::PaintRipples(), true)},
      {"Textures/ocean_beach.png", PackTexture(worldgen::PaintBubbles(), true)},
      {kChartTexture, PackTexture(worldgen::PaintChart(coast, kChartPixelsPerCell), false)},
  };
  AddTiles(files, coast);
  return files;
}

// The mini-map's picture, which templates name as "WorldMap/Chart".
void AddChartSprite(Build& build) {
  // A sprite is its head followed by the full name of its texture, the same layout that AddPage
  // writes for atlases. This one shows the chart from its corner 0,0.
  std::string sprite;
  Put(sprite,
      SpriteHead{0, 0, worldgen::kWorldWidth * kChartPixelsPerCell, worldgen::kWorldHeight * kChartPixelsPerCell});
  build.Add(kRoot + "UI_Textures/WorldMap/Chart.png",
            {kPackage, Kind::Sprite, kOrigin, sprite + kRoot + kChartTexture});
}

}  // namespace VELMORA_UNITY_ID

void AddWorld(Build& build) {
  const worldgen::WorldPlan plan{.Ports = CellsOf(build, "npccity", "Longitude", "Latitude"),
                                 .KingCities = CellsOf(build, "kingcity", "KingCityPoxx", "KingCityPoxy")};
  // The key decides whether the world is generated again, so what shapes the result belongs in it.
  // Ports and king cities carry different words, so a cell that moves from one table to the other
  // changes the key too.
  std::string key = Format("world {0} {1} ", kTileCount.x, kTileCount.y) + build.CodeStamp("tools/worldgen") +
                    build.CodeStamp("src/platform/navigation");
  for (const auto cell : plan.Ports) key += Format(" port {0},{1}", cell.x, cell.y);
  for (const auto cell : plan.KingCities) key += Format(" king {0},{1}", cell.x, cell.y);

  const std::string bundle = build.Cached(key, [&] {
    std::string runs;
    // The map is walked in name order, so equal content gives an equal bundle.
    for (const auto& [name, bytes] : Generate(plan)) {
      PutRun(runs, name);
      PutRun(runs, bytes);
    }
    return runs;
  });
  for (std::string_view rest = bundle; !rest.empty();) {
    // Name and bytes are taken in two statements because their order matters: as arguments of one
    // call they could be read in either order.
    const std::string name(TakeRun(rest));
    const std::string bytes(TakeRun(rest));
    // The ending picks the kind: a ".png" holds what PackTexture wrote, while ".mat" and ".bytes"
    // go in as plain files.
    build.Add(kRoot + name, {kPackage, name.ends_with(".png") ? Kind::Texture : Kind::File, kOrigin, bytes});
    // The sandbox server sails on the same sea.
    if (name.ends_with(".bytes")) build.WriteOutput("world" / std::filesystem::path(name).filename(), bytes);
  }
  AddChartSprite(build);
}

}  // namespace velmora::pack

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "pack/Steps.h"
#include "worldgen/NavMeshBuilder.h"
#include "worldgen/WorldGenerator.h"

namespace velmora::pack {
namespace {

using namespace package_format;
using Files = std::map<std::string, std::string>;

// The cells that two columns of a packed table give. The header line names the columns.
std::vector<worldgen::Cell> CellsOf(const Build& build, std::string_view table, std::string_view x,
                                    std::string_view y) {
  const auto asset = FindValue(build.Assets, Format("Assets/Res/DataTables/{0}.txt", table));
  if (!asset) return {};
  std::vector<worldgen::Cell> cells;
  std::vector<std::string_view> header;
  for (const std::string_view line : SplitViews(asset->Bytes, '\n')) {
    const auto row = SplitViews(line, '\t');
    if (line.starts_with('#')) {
      if (Contains(row, x)) header = row;
    } else if (const int column = IndexOf(header, y); IsValidIndex(row, column)) {
      cells.push_back({Parse<int>(row.at(IndexOf(header, x))), Parse<int>(row[column])});
    }
  }
  return cells;
}

// By name below Assets/Res/WorldData.
Files Generate(const worldgen::WorldPlan& plan) {
  const worldgen::GeneratedWorld world = worldgen::GenerateWorld(plan);
  return {{"world_map.bytes", worldgen::SerializeGrid(world.Sea)}, {"nav.bytes", worldgen::BuildNavMesh(world.Sea)}};
}

}  // namespace

void AddWorld(Build& build) {
  const worldgen::WorldPlan plan{.Ports = CellsOf(build, "npccity", "Longitude", "Latitude"),
                                 .KingCities = CellsOf(build, "kingcity", "KingCityPoxx", "KingCityPoxy")};
  std::string key = build.CodeStamp("tools/worldgen") + build.CodeStamp("src/platform/navigation");
  for (const auto cell : plan.Ports) key += Format(" port {0},{1}", cell.x, cell.y);
  for (const auto cell : plan.KingCities) key += Format(" king {0},{1}", cell.x, cell.y);

  const std::string bundle = build.Cached(key, [&] {
    std::string runs;
    for (const auto& [name, bytes] : Generate(plan)) {
      PutRun(runs, name);
      PutRun(runs, bytes);
    }
    return runs;
  });
  for (std::string_view rest = bundle; !rest.empty();) {
    const std::string name(TakeRun(rest));
    const std::string bytes(TakeRun(rest));
    build.Add("Assets/Res/WorldData/" + name, {"world-data", Kind::File, "tools/worldgen", bytes});
    // The sandbox server sails on the same sea.
    build.WriteOutput("world/" + name, bytes);
  }
}

}  // namespace velmora::pack

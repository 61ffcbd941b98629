#include "pack/Steps.h"

namespace velmora::pack {

// The files of one table are joined, the one that lies directly in content/tables first.
void AddTables(Build& build) {
  auto sources = build.Sources("tables");
  std::ranges::stable_partition(sources, [](const Source& source) { return source.Feature.empty(); });
  for (const Source& source : sources) {
    PackedAsset& table = build.Assets
                             .try_emplace(AssetName("Assets/Res/DataTables/", source.File.filename().string()),
                                          PackedAsset{"tables", Kind::File, source.Origin})
                             .first->second;
    if (!table.Bytes.empty() && !table.Bytes.ends_with('\n')) table.Bytes += '\n';
    table.Bytes += source.Read();
  }
}

}  // namespace velmora::pack

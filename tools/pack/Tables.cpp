#include "base/Format.h"
#include "base/Strings.h"
#include "data/source/TableReferences.h"
#include "pack/Steps.h"

namespace velmora::pack {
namespace {

void Report(Build& build, const std::vector<TableProblem>& problems) {
  const std::string project = (build.Settings.Project / "").string();
  for (const TableProblem& problem : problems) build.Error(ReplaceAll(problem.Origin, project, ""), problem.Message);
}

bool HasPicture(const Build& build, std::string_view folder, std::string_view name) {
  const std::string stem = Format("Assets/Res/UI_Textures/{0}/{1}", folder, name);
  return build.HasAsset(stem + ".png") || build.HasAsset(stem + ".jpg");
}

}  // namespace

// It checks what the rows name, so it runs after the texts and the pictures.
void AddTables(Build& build) {
  const std::filesystem::path folder = build.Settings.Project / "content/tables";
  if (!std::filesystem::exists(folder)) return;
  const TableSources sources = TableSources::FromFolder(folder);
  Report(build, sources.Problems());

  const ReferenceTargets targets{
      .HasText = [&](std::string_view key) { return build.HasText(key); },
      .HasPicture = [&](std::string_view place, std::string_view name) { return HasPicture(build, place, name); }};
  Report(build, FindDanglingReferences(sources, targets));

  for (const SourceTable& table : sources.Tables()) {
    if (!table.Type().Preloaded) continue;
    const std::string file = ToLower(table.Type().TableName) + ".txt";
    build.Add("Assets/Res/DataTables/" + file, {"tables", Kind::File, "content/tables/" + file, table.PackedText()});
  }
}

}  // namespace velmora::pack

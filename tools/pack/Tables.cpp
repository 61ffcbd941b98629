/*
 * Checks the source tables and packs the preloaded ones as text. Problems in the tables themselves
 * are reported first, then references to texts, pictures or classes that do not exist. The lookups
 * ask the build for what earlier steps added.
 */
#include "base/Format.h"
#include "base/Strings.h"
#include "data/source/TableReferences.h"
#include "dungeon/behaviours/Behavior.h"
#include "dungeon/save/ClassRegistry.h"
#include "dungeon/skills/SkillBase.h"
#include "dungeon/traits/Condition.h"
#include "dungeon/traits/TraitBase.h"
#include "pack/Steps.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

void Report(Build& build, const std::vector<TableProblem>& problems) {
  // Joining an empty name leaves a separator at the end, so "/work/game/content/tables/a.txt" is
  // reported as "content/tables/a.txt" when the project is "/work/game".
  const std::string project = (build.Settings.Project / "").string();
  for (const TableProblem& problem : problems) build.Error(ReplaceAll(problem.Origin, project, ""), problem.Message);
}

// The name comes without an extension, and either format will do.
bool HasPicture(const Build& build, std::string_view folder, std::string_view name) {
  const std::string stem = Format("Assets/Res/UI_Textures/{0}/{1}", folder, name);
  return build.HasAsset(stem + ".png") || build.HasAsset(stem + ".jpg");
}

// Entities are not checked: each kind has a class to fall back on.
bool HasClass(std::string_view registry, std::string_view name) {
  const auto& classes = pve::ClassRegistry::Instance();
  // Creating an object is the test: a name without a class gives an empty result. The object is
  // dropped at once. A registry not listed here ends in false.
  if (registry == "skill") return static_cast<bool>(pve::SkillRegistry::Instance().Create(name));
  if (registry == "behavior") return static_cast<bool>(classes.Create<pve::TableBehavior>(name));
  if (registry == "condition") return static_cast<bool>(classes.Create<pve::Condition>(name));
  // Stealth is only a label on the card.
  return registry == "trait" && (name == "StealthTrait" || classes.Create<pve::TraitBase>(name));
}

}  // namespace VELMORA_UNITY_ID

// It checks what the rows name, so it runs after the texts and the pictures.
void AddTables(Build& build) {
  const std::filesystem::path folder = build.Settings.Project / "content/tables";
  if (!std::filesystem::exists(folder)) return;
  const TableSources sources = TableSources::FromFolder(folder);
  Report(build, sources.Problems());

  // The lambdas refer to the build, so texts and pictures missing from it at this moment count as
  // dangling.
  const ReferenceTargets targets{
      .HasText = [&](std::string_view key) { return build.HasText(key); },
      .HasPicture = [&](std::string_view place, std::string_view name) { return HasPicture(build, place, name); },
      .HasClass = HasClass};
  Report(build, FindDanglingReferences(sources, targets));

  for (const SourceTable& table : sources.Tables()) {
    // Tables that are not preloaded have been checked above all the same.
    if (!table.Type().Preloaded) continue;
    const std::string file = ToLower(table.Type().TableName) + ".txt";
    build.Add("Assets/Res/DataTables/" + file, {"tables", Kind::File, "content/tables/" + file, table.PackedText()});
  }
}

}  // namespace velmora::pack

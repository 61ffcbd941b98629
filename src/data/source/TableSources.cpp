/*
 * Gathers text files into one table for each row class and hands the packed result to a
 * DataTableSet. Problems with files and rows collect in one shared list instead of stopping the
 * reading, so a single run shows them all, and they turn into an exception only when tables are
 * created or the caller asks for it.
 */
#include "data/source/TableSources.h"

#include "base/Files.h"
#include "base/Format.h"
#include "data/table/DataTableSet.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Looks at every part of the path, so a folder "_old" hides all files below it. The path must be
// relative to the source folder, or a dot or underscore further up would hide everything.
bool IsIgnored(const fs::path& relative) {
  return std::ranges::any_of(
      relative, [](const fs::path& part) { return part.native().starts_with('_') || part.native().starts_with('.'); });
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
    if (path.extension() == ".txt" && !IsIgnored(path.lexically_relative(folder))) files.push_back(path);
  }
  std::ranges::sort(files);
  // Directory iteration has no set order, hence the sort. This step then brings the files directly
  // in the folder to the front and keeps the sorted order within both halves: "Alpha/Entity.txt"
  // sorts before "Entity.txt" but is read after it.
  std::ranges::stable_partition(files, [&](const fs::path& path) { return folder / path.filename() == path; });
  return files;
}

}  // namespace

TableSources::TableSources() {
  // The order of All() makes a table's position equal to its type's Index, on which Table and
  // Append rely.
  for (const DataRowType* type : DataRowType::All()) m_Tables.emplace_back(*type);
}

TableSources TableSources::FromFolder(const fs::path& folder) {
  TableSources sources;
  for (const fs::path& path : ListFiles(folder)) sources.AppendFile(path);
  return sources;
}

void TableSources::AppendFile(const fs::path& path) {
  const auto type = DataRowType::FindByTableName(path.stem().native());
  const auto text = ReadFile(path);
  if (type && text) {
    Append(*type, *text, path.native());
  } else {
    m_Problems.push_back({path, type ? "The file cannot be read." : "No table has this file's name."});
  }
}

void TableSources::Append(const DataRowType& type, std::string_view text, std::string_view fileName) {
  m_Tables[type.Index].Append(text, fileName, m_Problems);
}

void TableSources::CreateTables(DataTableSet& tables) const {
  // Comes first so that a problem in one table keeps all of them from being created.
  ThrowOnProblems();
  for (const SourceTable& table : m_Tables) {
    if (table.Type().Preloaded) tables.CreateDataTable(table.Type(), "", table.PackedText());
  }
}

void TableSources::ThrowOnProblems() const {
  if (m_Problems.empty()) return;
  std::string report = "The tables have problems:";
  for (const TableProblem& problem : m_Problems) report += Format("\n{0}: {1}", problem.Origin, problem.Message);
  throw FormatError(report);
}

}  // namespace velmora

/*
 * Does the archive's work that needs no template: splitting member names, narrowing numbers,
 * parsing keys and reading old entry lists.
 */
#include "dungeon/save/Archive.h"

#include <utility>

#include "base/Parse.h"

namespace velmora::pve {

// From "m_Count, m_Rate" it returns "m_Count" and leaves " m_Rate", whose leading space the next
// call drops.
std::string_view Archive::TakeName(std::string_view& names) {
  const size_t comma = names.find(',');
  const std::string_view name = names.substr(0, comma);
  names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
  return name.substr(name.find_first_not_of(' '));
}

// Going through 64 bits lets a number beyond int be refused instead of cut short.
void Archive::Visit(int& value) {
  int64_t wide = value;
  Visit(wide);
  if (!std::in_range<int>(wide)) throw SaveFormatError("A number is out of range.");
  value = static_cast<int>(wide);
}

std::string FullTypeName(std::string_view className) {
  return std::string(kTypePrefix).append(className).append(kTypeSuffix);
}

int Archive::ParseKey(const std::string& text) {
  const auto key = TryParse<int>(text);
  if (!key) throw SaveFormatError("'" + text + "' is not a number.");
  return *key;
}

// Older files wrote the bonuses bought as a list of entries.
void Archive::VisitEntryList(OrderedMap<std::string, int>& map) {
  // A key listed twice keeps its last value.
  std::vector<Entry> entries;
  Visit(entries);
  for (const Entry& entry : entries) map[entry.Key] = entry.Value;
}

}  // namespace velmora::pve

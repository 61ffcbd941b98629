#include "pve/core/save/Archive.h"

#include <utility>

#include "base/Parse.h"

namespace velmora::pve {

std::string_view Archive::TakeName(std::string_view& names) {
  const size_t comma = names.find(',');
  const std::string_view name = names.substr(0, comma);
  names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
  return name.substr(name.find_first_not_of(' '));
}

void Archive::Visit(int& value) {
  int64_t wide = value;
  Visit(wide);
  if (!std::in_range<int>(wide)) throw SaveFormatError("A number is out of range.");
  value = static_cast<int>(wide);
}

void Archive::Visit(std::map<int, int>& map) {
  std::map<std::string, int> byText;
  for (const auto& [key, value] : map) byText[std::to_string(key)] = value;
  Visit(byText);
  if (!IsReading()) return;
  for (const auto& [text, value] : byText) {
    const auto key = TryParse<int>(text);
    if (!key) throw SaveFormatError("'" + text + "' is not a number.");
    map[*key] = value;
  }
}

// The members of a JSON object have no order, so a map that has one is written as a list.
void Archive::Visit(OrderedMap<std::string, int>& map) {
  std::vector<Entry> entries;
  for (const auto& [key, value] : map) entries.push_back({key, value});
  Visit(entries);
  if (!IsReading()) return;
  for (const Entry& entry : entries) map[entry.Key] = entry.Value;
}

}  // namespace velmora::pve

/*
 * Carries names, numbers and ordered maps through the archive's virtual calls, so that reading and
 * writing share one path.
 */
#include "pve/core/save/Archive.h"

#include <utility>

#include "base/Parse.h"

namespace velmora::pve {

// From "a, b" the first call returns "a" and leaves " b"; the second drops the space and leaves
// nothing.
std::string_view Archive::TakeName(std::string_view& names) {
  const size_t comma = names.find(',');
  const std::string_view name = names.substr(0, comma);
  names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
  return name.substr(name.find_first_not_of(' '));
}

void Archive::Visit(int& value) {
  // The detour through 64 bits lets a number too large for int be refused instead of cut short.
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

// The members keep their order, which is the order in which the bonuses were bought.
void Archive::Visit(OrderedMap<std::string, int>& map) {
  if (HoldsEntryList()) {
    std::vector<Entry> entries;
    Visit(entries);
    for (const Entry& entry : entries) map[entry.Key] = entry.Value;
    return;
  }
  static const std::string kName = TypeNameOf<std::map<std::string, int>>();
  BeginObject(kName);
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  // A reader's Keys ignores the names passed in and returns those of the file, so map[key] then
  // adds the members in file order.
  for (const std::string& key : Keys(std::move(keys))) Field(key, map[key]);
  EndObject();
}

}  // namespace velmora::pve

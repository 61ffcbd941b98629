/*
 * Finds icon names and bodies in the text of one JSON file and keeps them as views, so that
 * nothing is copied until an icon is asked for. The views point into m_Json, which must therefore
 * stay unchanged as long as the map is used.
 */
#include "pack/art/Icons.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"

namespace velmora::pack {

// The file is 6 MB of `"name": { "body": "..." }`. Every run of the packer reads it, so it is scanned, not parsed.
Icons::Icons(const std::filesystem::path& cacheRoot) : m_Json(ReadFile(cacheRoot / "icons/icons.json").value_or("")) {
  const std::string_view json = m_Json;
  constexpr std::string_view kBody = "\"body\"";
  for (size_t at = json.find(kBody); at != json.npos; at = json.find(kBody, at)) {
    // From "body" the search runs backwards: the first quote before it closes the name and the
    // next one opens it.
    const size_t nameEnd = json.rfind('"', at - 1);
    const size_t nameStart = json.rfind('"', nameEnd - 1) + 1;
    const size_t start = json.find('"', at + kBody.size()) + 1;
    // Quotes inside a body are escaped, so a '>' directly followed by a quote marks its end. The
    // '>' itself is kept.
    at = json.find(">\"", start);
    m_Bodies[json.substr(nameStart, nameEnd - nameStart)] = json.substr(start, at + 1 - start);
  }
  if (m_Bodies.empty()) throw ClientCoreException("The icons are missing: run scripts/setup.");
}

std::string Icons::Body(std::string_view name) const {
  const auto found = m_Bodies.find(name);
  if (found == m_Bodies.end())
    throw FormatError(Format("There is no icon '{0}'; velmora-pack --icons WORD searches.", name));
  // The order matters: the fill attribute has escaped quotes in the file, so it matches only once
  // they are undone. Without it the icon takes the fill of the element around it.
  return ReplaceAll(ReplaceAll(found->second, "\\\"", "\""), " fill=\"currentColor\"", "");
}

std::vector<std::string> Icons::Search(std::string_view word) const {
  std::vector<std::string> names;
  for (const auto& [name, body] : m_Bodies) {
    if (name.find(word) != name.npos) names.emplace_back(name);
  }
  return names;
}

}  // namespace velmora::pack

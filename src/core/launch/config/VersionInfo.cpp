/*
 * Turns the XML version document into a VersionInfo. Malformed XML or a missing root element gives
 * nothing, while a bad version number or platform entry is logged and the rest is kept. Platforms
 * are keyed by element name, and a lookup returns a pointer into the map, which lasts only as long
 * as the VersionInfo does.
 */
#include "core/launch/config/VersionInfo.h"

#include <pugixml.hpp>

#include "base/Log.h"
#include "base/Parse.h"

namespace velmora {
namespace {

SingleResourceVersionInfo ReadPlatform(const pugi::xml_node& node) {
  // In pugixml a missing attribute reads as an empty string, so it goes through the same number
  // parsing as a malformed one.
  const auto number = [&](const char* name) { return Parse<int>(node.attribute(name).value()); };
  return {node.name(), number("Length"), number("HashCode"), number("ZipLength"), number("ZipHashCode")};
}

}  // namespace

std::optional<VersionInfo> VersionInfo::Parse(std::string_view xml) {
  xml = WithoutByteOrderMark(xml);
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8)) return std::nullopt;
  const pugi::xml_node root = document.child("ResourceVersionInfo");
  if (!root) return std::nullopt;

  VersionInfo info;
  info.ApplicableGameVersion = root.attribute("ApplicableGameVersion").value();
  info.GameResourceUrl = root.attribute("GameResourceUrl").value();
  const char* latest = root.attribute("LatestInternalResourceVersion").value();
  // A bad number leaves the field at 0 and does not reject the document.
  if (const auto number = TryParse<int>(latest)) {
    info.LatestInternalResourceVersion = *number;
  } else {
    Log::Error("Undefined internal resource version string {0}", latest);
  }

  for (const pugi::xml_node& node : root.children()) {
    try {
      // emplace keeps the first entry of a name. The throw only brings a duplicate to the same
      // warning as an entry with a bad number.
      if (!info.m_Platforms.emplace(node.name(), ReadPlatform(node)).second) {
        throw FormatError("The platform is listed twice.");
      }
    } catch (const FormatError& error) {
      Log::Warning("Can not parse node '{0}' with exception '{1}'.", node.name(), error.what());
    }
  }
  return info;
}

const SingleResourceVersionInfo* VersionInfo::GetSingleResourceVersionInfo(const std::string& platform) const {
  const auto found = m_Platforms.find(platform);
  return found == m_Platforms.end() ? nullptr : &found->second;
}

}  // namespace velmora

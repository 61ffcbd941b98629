#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Describes the version list of one platform.
struct SingleResourceVersionInfo {
  std::string Platform;
  int VersionListLength = 0;
  int VersionListHashCode = 0;
  int VersionListZipLength = 0;
  int VersionListZipHashCode = 0;
};

// The version document: which resource version is the latest, and how to verify its list.
class VersionInfo {
 public:
  // Nothing for a text that is not such a document. A platform that does not parse is logged and left out.
  static std::optional<VersionInfo> Parse(std::string_view xml);

  const SingleResourceVersionInfo* GetSingleResourceVersionInfo(const std::string& platform) const;

  std::string ApplicableGameVersion;
  int LatestInternalResourceVersion = 0;
  std::string GameResourceUrl;

 private:
  std::map<std::string, SingleResourceVersionInfo> m_Platforms;
};

}  // namespace velmora

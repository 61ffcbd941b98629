#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The versions of the launch configuration.
class Version {
 public:
  // Empty, and "(None)", until the configuration is loaded.
  static std::string GameVersion();
  static std::string InternalGameVersion();
};

namespace Utility::Version {

// The preference that holds the version code of the package whose expansion file was last unpacked.
inline constexpr std::string_view VersionCodeKey = "VersionKey";

// Of the installed package.
int GetVersionCode();

}  // namespace Utility::Version
}  // namespace velmora

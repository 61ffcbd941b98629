#pragma once

#include <string>
#include <string_view>

#include "core/framework/VersionUtility.h"

namespace velmora {

// The versions of the launch configuration: empty, and "(None)", until it is loaded.
class VersionHelper final : public Version::IVersionHelper {
 public:
  std::string GameVersion() const override;
  std::string InternalGameVersion() const override;
};

namespace Utility::Version {

// The preference that holds the version code of the package whose expansion file was last unpacked.
inline constexpr std::string_view VersionCodeKey = "VersionKey";

// Of the installed package.
int GetVersionCode();

}  // namespace Utility::Version
}  // namespace velmora

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

// The versions of the client, as a helper tells them. The base component installs `VersionHelper` at start.
class Version {
 public:
  class IVersionHelper {
   public:
    virtual ~IVersionHelper() = default;

    virtual std::string GameVersion() const = 0;
    virtual std::string InternalGameVersion() const = 0;
  };

  // Empty, and "(None)", while no helper is installed.
  static std::string GameVersion();
  static std::string InternalGameVersion();

  static void SetVersionHelper(std::unique_ptr<IVersionHelper> versionHelper);
};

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

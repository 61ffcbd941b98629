#pragma once

#include <memory>
#include <string>

namespace velmora {

// The versions of the client, as a helper tells them. The core's composition root installs the launch's at start.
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

}  // namespace velmora

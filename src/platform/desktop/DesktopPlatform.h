#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/desktop/DesktopPublisher.h"

namespace velmora {

struct DesktopPlatformOptions {
  // Where the device's side keeps its own files. It also holds the expansion file.
  std::filesystem::path DataFolder;
  std::string PackageName = "org.velmora.client";
  int VersionCode = 1;
  // Gives the scheme and host of the chat service.
  std::function<std::string()> ChatAddress = [] { return std::string(); };
  DesktopPublisherOptions Publisher = {};
};

// Defines on the bridge the classes that a phone would have. The application calls this before the client starts.
void InstallDesktopPlatform(const DesktopPlatformOptions& options);

}  // namespace velmora

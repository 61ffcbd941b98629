#pragma once

#include <string>

namespace velmora {

// The machine that the client runs on, read once. A test may change any of it.
struct DeviceInfo {
  static DeviceInfo& Instance();

  DeviceInfo();

  std::string Name;
  std::string Model;
  std::string OperatingSystem;
  std::string ProcessorType;
  // Empty until there is a graphics device.
  std::string GraphicsName;
  // The same on every start, and derived so that it reveals nothing of the machine.
  std::string UniqueId;
  // As in "en_US" or "zh_TW"; empty when the system names none.
  std::string Locale;
  int ProcessorCount = 1;
  int MemoryMegabytes = 0;
};

}  // namespace velmora

#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

namespace velmora {

struct DrivePlay {
  std::filesystem::path Journey;
  // Where client and sandbox keep their data, from one play to the next.
  std::filesystem::path DataFolder;
  // What the driver, the client and the sandbox print.
  std::filesystem::path LogFile;
  // Everything logged is printed, as VELMORA_VERBOSE asks.
  bool Verbose = false;
  // The client, its sandbox and all are killed after so long; without it the journey is played to its end.
  std::optional<std::chrono::microseconds> KillAfter = {};
};

// Plays a journey with the build's velmora-drive in processes of their own. Whether it ran to its end without a
// failure.
bool PlayInOwnProcess(const DrivePlay& play);

}  // namespace velmora

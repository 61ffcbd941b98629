#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "drive/Client.h"
#include "engine/scene/Screen.h"

namespace velmora::drive {

// What a journey settles before its client starts.
struct Setup {
  bool Veteran = true;
  Vector2Int ScreenSize = Screen::kReferenceSize;
  // Members that replace those of the launch configuration.
  std::string ConfigJson = {};
};

struct RunOptions {
  // For messages, and the files that a failure leaves.
  std::filesystem::path Name = "journey";
  // Where screenshots and dumps go.
  std::filesystem::path OutputFolder = ".";
  // Without them `shot` draws nothing, which is much faster. A failure is shot either way.
  bool Screenshots = true;
  // Where the names of the forms that were open in any frame go, one a line, when not empty.
  std::filesystem::path FormsReached = {};
  std::function<std::unique_ptr<IClient>(const Setup&)> StartClient;
};

// Plays a journey. The result is what went wrong, with the file and line; nothing when all went well.
std::optional<std::string> RunJourney(std::string_view text, const RunOptions& options);

}  // namespace velmora::drive

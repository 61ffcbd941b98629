// The desktop's stand-in for the publisher's SDK. Its accounts are a file on this machine, and its store takes no
// money.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/Enum.h"

namespace velmora {

struct DesktopProduct {
  std::string Title;
  std::string Description;
  std::string Currency;
  std::string Price;
};

VELMORA_ENUM(DesktopTopic, SwitchAccount, Privacy, Purchase);

// What a phone's SDK would ask on a page of its own.
struct DesktopQuestion {
  DesktopTopic Topic{};
  // The other account's name, or the price.
  std::string Subject;
  std::function<void(bool yes)> Answer;
};

struct DesktopPublisherOptions {
  std::function<std::optional<DesktopProduct>(const std::string& productId)> FindProduct = [](const std::string&) {
    return std::nullopt;
  };
  std::function<void(const DesktopQuestion&)> Ask = [](const DesktopQuestion& question) { question.Answer(true); };
};

// Defines the SDK's methods on the activity's class.
void DefineDesktopPublisher(const std::filesystem::path& dataFolder, DesktopPublisherOptions options);

}  // namespace velmora

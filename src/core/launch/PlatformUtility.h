#pragma once

#include <string_view>

namespace velmora {

enum class RuntimePlatform { Android, IPhonePlayer, MacOSEditor, Other };

namespace PlatformUtility {

// Every build presents itself to the servers as the Android client.
constexpr RuntimePlatform GetRuntimePlatform() { return RuntimePlatform::Android; }

// The name of a platform in the configuration documents.
constexpr std::string_view PlatformString(RuntimePlatform platform) {
  if (platform == RuntimePlatform::Android) return "Android";
  if (platform == RuntimePlatform::IPhonePlayer) return "IOS";
  if (platform == RuntimePlatform::MacOSEditor) return "MacOS";
  return "Windows64";
}

}  // namespace PlatformUtility
}  // namespace velmora

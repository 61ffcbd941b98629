#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string_view>

#include "base/DateTime.h"
#include "base/Signal.h"
#include "platform/NativeObject.h"

namespace velmora {

// The way to the device's own code: its classes, its UI thread and its permissions. A device defines its classes
// here before the client starts; platform/desktop does that for the desktop.
class NativeBridge {
 public:
  // The activity's class, whose static methods are the publisher's SDK.
  static constexpr std::string_view kActivityClass = "velmora.GameActivity";
  // Knows the package name, the version code and the folder of the expansion file.
  static constexpr std::string_view kSdkUtilityClass = "velmora.sdk.Utility";
  // The static method of a class that constructs an instance.
  static constexpr std::string_view kConstructor = "<init>";

  static NativeBridge& Instance();

  // For the game. A class is an object whose methods are its static ones; an unknown class throws NativeError.
  Ref<NativeObject> Class(std::string_view name) const;
  template <class... Args>
  Ref<NativeObject> New(std::string_view className, Args... args) const {
    return Class(className)->Call(kConstructor, std::move(args)...).Object();
  }
  Ref<NativeObject> CurrentActivity() const { return Class(kActivityClass); }
  Ref<NativeObject> ApplicationContext() const { return m_ApplicationContext; }

  // The desktop has no UI thread of its own: what is posted runs in the next Update.
  void RunOnUiThread(std::function<void()> runnable);

  // The desktop grants whatever is asked for.
  bool HasPermission(std::string_view permission) const { return m_Permissions.contains(permission); }
  void RequestPermission(std::string_view permission) { m_Permissions.emplace(permission); }

  // A text that the device posts to the game.
  Signal<const std::string&> OnMessage;

  // For the device. Gives the class of this name, making it if need be.
  NativeObject& DefineClass(std::string_view name);
  // Heard in the first Update at or after the earliest time that UpdateAt has asked for since it was last heard, so
  // that a frame in which the device's code has nothing to do does not visit it. A listener asks again, each time it
  // is heard, for the time of its next work; one with work under way asks for kAtOnce, the next Update.
  Signal<> OnUpdate;
  static constexpr DateTime kAtOnce{};
  static constexpr DateTime kNever{std::numeric_limits<int64_t>::max()};
  // On the device's clock (Clock::UtcNow).
  void UpdateAt(DateTime time) { m_UpdateAt = std::min(m_UpdateAt, time); }

  // The application calls this once in every frame.
  void Update();

 private:
  // What every frame reads, together.
  std::vector<std::function<void()>> m_Posted;
  DateTime m_UpdateAt = kNever;
  std::map<std::string, Ref<NativeObject>, std::less<>> m_Classes;
  Ref<NativeObject> m_ApplicationContext = MakeRef<NativeObject>("Context");
  std::set<std::string, std::less<>> m_Permissions;
};

}  // namespace velmora

#pragma once

#include <functional>
#include <set>
#include <string_view>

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
  Signal<> OnUpdate;

  // The application calls this once in every frame.
  void Update();

 private:
  std::map<std::string, Ref<NativeObject>, std::less<>> m_Classes;
  Ref<NativeObject> m_ApplicationContext = MakeRef<NativeObject>("Context");
  std::vector<std::function<void()>> m_Posted;
  std::set<std::string, std::less<>> m_Permissions;
};

}  // namespace velmora

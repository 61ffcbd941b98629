#pragma once

#include <stdexcept>
#include <string>

#include "base/Signal.h"

namespace velmora {

// There is no display, or it cannot draw what the client needs. The message is for the player.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the game may ask of, and tell to, the program that it runs in. The folders are in StoragePaths.
class Application {
 public:
  static Application& Instance();

  Application();

  std::string ProductName = "Velmora";
  std::string Identifier = "com.velmora.client";
  std::string Version;

  // Frames a second; zero or less for the default.
  int TargetFrameRate = 0;
  // From the player's settings; higher is finer.
  int QualityLevel = 0;
  bool RunInBackground = true;
  // Keeps the screen saver away.
  bool NeverSleep = false;

  // The current frame is finished first.
  void Quit() { m_IsQuitting = true; }
  bool IsQuitting() const { return m_IsQuitting; }

  bool IsFocused() const { return m_IsFocused; }
  // Tells the running behaviours of a change.
  void SetFocused(bool focused);

  // Hands a web or mail address to the system. The Engine does that only when it has a window.
  void OpenUrl(const std::string& url) const { OnOpenUrl.Invoke(url); }
  Signal<const std::string&> OnOpenUrl;
  // Raised after the behaviours' OnApplicationQuit, before the scenes are destroyed.
  Signal<> OnQuit;
  // The system is short of memory.
  Signal<> OnLowMemory;

 private:
  bool m_IsQuitting = false;
  bool m_IsFocused = true;
};

}  // namespace velmora

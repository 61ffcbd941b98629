#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The launch configuration. It starts as it is built in; an updatable build then takes the second half from the
// remote configuration.
struct GameBuiltinInfo {
  // Takes the members that a JSON document has. False when the text is no such document.
  bool Read(std::string_view json);
  std::string ChatAddress() const {
    return ChatServer.empty() ? "http://" + Server + ":" + AccountServerPort : ChatServer;
  }

  std::string GameVersion;  // Three numbers: "1.0.0".
  std::string InternalGameVersion;
  std::string OtherInfo;
  bool EditorResourceMode = true;  // Only the editor would read it; a device build always loads packages.
  bool Updatable = false;
  std::string ConfigUrl;
  std::string AnalyticsDeveloperKey;
  std::string CrashReportAppId;

  std::string CheckVersionFileUrl;
  std::string BundleUrl;
  std::string Server = "127.0.0.1";  // The account server.
  std::string AccountServerPort = "8081";
  std::string SdkType;
  std::vector<std::string> ForbidList;  // Feature switches, such as "Guide".
  std::string Announcement;

  std::string ChatServer;  // Scheme and host. Empty when the account server also serves the chat.
  std::string ChatAppId;
  std::string ChatAppKey;
};

// What the command line or a test lays over the built-in launch configuration. Fill it before the core starts.
struct LaunchOverrides {
  static LaunchOverrides& Instance();

  std::string ConfigJson;
  std::string Server;  // "HOST:PORT" or "HOST".
};

// The built-in asset with the overrides applied.
GameBuiltinInfo LoadGameBuiltinInfo();

}  // namespace velmora

// The update server: remote configuration, version document, announcement and packages. docs/launch.md lists the
// switches of /update/control, with which a test or a developer makes it misbehave.
#include <nlohmann/json.hpp>

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "sandbox/Realm.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using nlohmann::json;

constexpr std::string_view kRoot = "/update/";
constexpr int kNotFound = 404;
constexpr int kUnavailable = 503;

// Not part of the save: every sandbox starts out well-behaved.
struct UpdateServer {
  std::map<std::string, std::string> Switches;
  std::string Requests;
};

UpdateServer& Server() { return AppStatic<UpdateServer>(); }

std::string Switch(const std::string& name) { return ValueOr(Server().Switches, name); }

// Whether the switch names a part of this file's name. With "<switch>-times" it wears off after that many requests.
bool Strikes(const std::string& name, const std::string& file) {
  if (Switch(name).empty() || file.find(Switch(name)) == std::string::npos) return false;
  const auto left = TryParse<int>(Switch(name + "-times"));
  if (left) Server().Switches[name + "-times"] = std::to_string(*left - 1);
  return left.value_or(1) > 0;
}

std::string RemoteConfiguration(const Realm& realm) {
  const std::string base = Format("http://{0}/update", realm.Settings.HttpAddress);
  const std::vector<std::string> hostAndPort = Split(realm.Settings.HttpAddress, ':');
  const json node = {{"Name", "sandbox"},
                     {"VersionUrl", base + "/version.xml?game={0}"},
                     {"InternalGameVersion", "1"},
                     {"BundleUrl", base},
                     {"GameServerUrl", hostAndPort.front()},
                     {"GameServerPort", hostAndPort.back()},
                     {"IsObbPackage", !Switch("expansion").empty()},
                     {"Announcement", Switch("announcement").empty() ? "" : base + "/announcement.json"},
                     {"ForceUpdateUrl", Switch("force-update")},
                     {"SdkType", "1"}};
  const json rule = {
      {"MinVersion", "0.0.0"}, {"MaxVersion", "999.0.0"}, {"Platform", json::array({"Android"})}, {"Node", "sandbox"}};
  return json{{"Nodes", json::array({node})}, {"Versions", json::array({rule})}}.dump(2);
}

std::optional<std::string> Content(const Realm& realm, const std::string& file) {
  if (file == "gconfig.json") return RemoteConfiguration(realm);
  if (file == "announcement.json") return json{{"Title", "Harbour Notice"}, {"Content", Switch("announcement")}}.dump();
  if (realm.Settings.UpdateFolder.empty() || !IsSafeRelativePath(file)) return std::nullopt;
  return ReadFile(realm.Settings.UpdateFolder / file);
}

HttpReply Serve(Realm& realm, const HttpRequest& request) {
  const std::string file = request.Path.substr(kRoot.size());
  Server().Requests += std::string(Trim(file + " " + ValueOr(request.Headers, "range"))) + "\n";
  if (Strikes("fail", file)) return {"Service unavailable", kUnavailable};

  auto content = Content(realm, file);
  if (!content) return {"Not found", kNotFound};
  if (!content->empty() && Strikes("corrupt", file)) content->back() ^= 1;
  return {std::move(*content)};
}

// Sets the switches of the query, and answers with the files that were asked for since the last call, one to a line.
HttpReply Control(Realm&, const HttpRequest& request) {
  for (const auto& [name, value] : request.Fields) Server().Switches[name] = value;
  return {std::exchange(Server().Requests, {})};
}

}  // namespace VELMORA_UNITY_ID

void RegisterUpdates(Realm& realm) {
  realm.Route("/update/control", Control);
  realm.Route("/update/.+", Serve);
}

}  // namespace velmora::sandbox

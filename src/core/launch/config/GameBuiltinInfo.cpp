/*
 * Builds the launch configuration in layers: the defaults of the struct, the built-in asset, the
 * override JSON and last the override server address. A later layer wins member by member, because
 * a read leaves alone the members that its document lacks. The overrides live in one shared
 * instance, which is consulted at the moment of loading.
 */
#include "core/launch/config/GameBuiltinInfo.h"

#include "base/AppStatic.h"
#include "base/Log.h"
#include "core/launch/config/JsonFields.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"

namespace velmora {

// Gives up before touching any field when the text is not a JSON object, so what earlier layers
// set survives a bad document.
bool GameBuiltinInfo::Read(std::string_view json) {
  const auto fields = JsonFields::Parse(json);
  if (!fields) return false;
  fields->Read("GameVersion", GameVersion);
  fields->Read("InternalGameVersion", InternalGameVersion);
  fields->Read("OtherInfo", OtherInfo);
  fields->Read("EditorResourceMode", EditorResourceMode);
  fields->Read("Updatable", Updatable);
  fields->Read("ConfigUrl", ConfigUrl);
  fields->Read("AnalyticsDeveloperKey", AnalyticsDeveloperKey);
  fields->Read("CrashReportAppId", CrashReportAppId);
  fields->Read("CheckVersionFileUrl", CheckVersionFileUrl);
  fields->Read("BundleUrl", BundleUrl);
  fields->Read("Server", Server);
  fields->Read("AccountServerPort", AccountServerPort);
  fields->Read("SdkType", SdkType);
  fields->Read("ForbidList", ForbidList);
  fields->Read("Announcement", Announcement);
  fields->Read("ChatServer", ChatServer);
  fields->Read("ChatAppId", ChatAppId);
  fields->Read("ChatAppKey", ChatAppKey);
  return true;
}

LaunchOverrides& LaunchOverrides::Instance() { return AppStatic<LaunchOverrides>(); }

GameBuiltinInfo LoadGameBuiltinInfo() {
  GameBuiltinInfo info;
  const auto asset = AssetLibrary::Instance().Find<TextAsset>("GameBuiltinInfo");
  if (asset && !info.Read(asset->Text())) Log::Error("The built-in launch configuration is not a JSON object.");

  const LaunchOverrides& overrides = LaunchOverrides::Instance();
  // The result is ignored on purpose of the layering: text that is no JSON object, an empty one
  // included, changes nothing.
  info.Read(overrides.ConfigJson);
  if (!overrides.Server.empty()) {
    // "host:9000" gives the server "host" and the port "9000". Without a colon, substr takes the
    // whole text and the port of the earlier layers stays.
    const size_t colon = overrides.Server.rfind(':');
    info.Server = overrides.Server.substr(0, colon);
    if (colon != std::string::npos) info.AccountServerPort = overrides.Server.substr(colon + 1);
  }
  return info;
}

}  // namespace velmora

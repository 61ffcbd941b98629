/*
 * Obtains the configuration document, from a local file or from the network, and copies the
 * matching node into the shared built-in data that the later steps read. HandleGConfigJson decides
 * whether an answer is applied, redirected, asked for again or fatal. Apply then stops at a forced
 * update, or builds the address of the version document and chooses between unpacking the
 * expansion file and checking the version.
 */
#include "core/launch/procedures/ProcedureCheckGConfig.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/launch/Version.h"
#include "core/launch/config/GameConfig.h"
#include "core/launch/procedures/ProcedureCheckVersion.h"
#include "core/launch/procedures/ProcedureUnZipObb.h"
#include "core/launch/screen/LaunchFormController.h"
#include "core/services/localization/Localize.h"
#include "engine/app/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StoragePaths.h"
#include "platform/Analytics.h"

namespace velmora {
namespace {

// A developer's stand-in for the remote document.
constexpr const char* kLocalConfigFile = "gconfig.json";

std::optional<GameConfig> ParseOrComplain(const std::string& json) {
  auto config = GameConfigHelper::Parse(json);
  if (!config) Log::Error("responseJson Error app version = {0},responsejson ={1}", Version::GameVersion(), json);
  return config;
}

// Nothing when the node and the build do not say enough to name the document.
std::optional<std::string> VersionDocumentUrl(const GameConfigNode& node, const GameBuiltinInfo& builtin) {
  if (node.InternalGameVersion.empty() || builtin.InternalGameVersion.empty()) {
    Log::Error("InternalGameVersion Config error");
    return std::nullopt;
  }
  // The higher of the two numbers fills {0}: "12" in the node and "15" in the build give 15. A
  // text that is no number counts as 0, so the other one wins.
  const auto number = [](const std::string& text) { return TryParse<int>(text).value_or(0); };
  try {
    return Format(node.VersionUrl, std::max(number(node.InternalGameVersion), number(builtin.InternalGameVersion)));
  } catch (const FormatError& error) {
    Log::Error("VersionUrl '{0}' is invalid: {1}", node.VersionUrl, error.what());
    return std::nullopt;
  }
}

// The stored version code must equal the current one, so an expansion file unpacked for another
// version code does not count.
bool IsExpansionFileUnpacked() {
  return Preferences::Instance().GetInt(Utility::Version::VersionCodeKey, 0) == Utility::Version::GetVersionCode();
}

}  // namespace

void ProcedureCheckGConfig::OnEnter(ProcedureOwner& owner) {
  LaunchProcedure::OnEnter(owner);
  Analytics::SendEventWithReachability("custom_procedurecheckgconfig");
  const auto onAnswered = [this](const std::string& json) { HandleGConfigJson(json, false); };
  m_ConfigRequests.Listen(
      WhileCurrent(), {.Answered = {this, onAnswered}, .Failed = [] { Log::Info("Check config failure,try agin"); }});
  // Opened before the calls on the instance, and before a local file is handled, since that can
  // show a dialog right away.
  LaunchFormController::Open();
  LaunchFormController::Instance().ShowCheckInfo(Localize("CheckVersion.Tips9"));
  LaunchFormController::Instance().ShowNetCircle(true);

  // When the local file can be read, the network is not asked at all.
  if (const auto local = ReadFile(StoragePaths::Instance().Persistent / kLocalConfigFile)) {
    HandleGConfigJson(*local, true);
  } else {
    m_ConfigRequests.Begin(GameCore::BuiltinData().GameConfig.ConfigUrl);
  }
}

// A local file that fits no version of the client is a broken install; a remote answer may point elsewhere.
void ProcedureCheckGConfig::HandleGConfigJson(const std::string& json, bool isLocalFile) {
  const auto config = ParseOrComplain(json);
  if (const auto node = config ? GameConfigHelper::FindNode(*config) : std::nullopt) {
    Apply(*node);
    return;
  }
  // The same file would give the same result again, so there is no retry. This also covers a file
  // that does not parse.
  if (isLocalFile) {
    ShowFatalError();
    return;
  }
  if (config && config->Redirect.empty()) {
    Log::Error("match Error app version = {0},responsejson ={1}", Version::GameVersion(), json);
  } else if (config) {
    // Kept in the request series, so this request and its repeats go to the new address. When the
    // document did not parse, or names no redirect, the current address is asked again.
    m_ConfigRequests.Url = config->Redirect;
    Log::Info("Match error,redirect {0}", config->Redirect);
  }
  m_ConfigRequests.Request();
}

void ProcedureCheckGConfig::Apply(const GameConfigNode& node) {
  Log::Info("Check config succ");
  LaunchFormController& screen = LaunchFormController::Instance();
  screen.ShowNetCircle(false);
  // A forced update ends the launch here: no next step is noted and the built-in data stays as it
  // was. The button's callback holds its own copy of the address, because the node is gone by the
  // time the player presses it.
  if (!node.ForceUpdateUrl.empty()) {
    screen.ShowErrorDialog(Localize("CheckVersion.Tips13"),
                           {kUnowned, [url = node.ForceUpdateUrl] { Application::Instance().OpenUrl(url); }});
    return;
  }

  GameBuiltinInfo& builtin = GameCore::BuiltinData().GameConfig;
  // Built before anything is stored, so a failure leaves the built-in data unchanged.
  const auto versionUrl = VersionDocumentUrl(node, builtin);
  if (!versionUrl) {
    ShowFatalError();
    return;
  }
  // From here the node replaces the built-in values, with its empty members too. ConfigUrl and
  // InternalGameVersion are not touched; ProcedureAnnouncement asks ConfigUrl again later.
  builtin.CheckVersionFileUrl = *versionUrl;
  builtin.BundleUrl = node.BundleUrl;
  builtin.Server = node.GameServerUrl;
  builtin.AccountServerPort = node.GameServerPort;
  builtin.Announcement = node.Announcement;
  builtin.SdkType = node.SdkType;
  builtin.ForbidList = node.ForbidList;

  if (node.IsObbPackage && !IsExpansionFileUnpacked()) {
    GoTo<ProcedureUnZipObb>();
  } else {
    GoTo<ProcedureCheckVersion>();
  }
}

}  // namespace velmora

/*
 * Builds a client from its options and drives its frames. The constructor sets up the folders,
 * then the launch configuration, then the desktop platform, and creates the engine after them; the
 * game layer's entry is registered before the startup scene is made. StepUntil advances virtual
 * time for callers that wait on a condition. A restart is a flag plus a quit, which the owner
 * reads through WantsRestart.
 */
#include "app/Client.h"

#include <optional>
#include <thread>

#include "app/DesktopPublisherPages.h"
#include "app/HotfixMain.h"
#include "app/StartupScene.h"
#include "base/AppStatic.h"
#include "base/Format.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/launch/HotfixComponent.h"
#include "core/launch/config/GameBuiltinInfo.h"
#include "core/services/ZipHelper.h"
#include "core/services/debugger/DebuggerComponent.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Routine.h"
#include "engine/storage/StoragePaths.h"
#include "game/HotfixMain.h"
#include "platform/NativeBridge.h"
#include "platform/desktop/DesktopPlatform.h"

namespace velmora {
namespace {

constexpr std::chrono::duration<float> kHttpPollInterval{0.001f};

void SetUpFolders(const ClientOptions& options) {
  StoragePaths& paths = StoragePaths::Instance();
  // Two parent steps drop the program's name and its folder: /opt/game/bin/client gives
  // /opt/game/content.
  paths.ReadOnly = options.ContentFolder.empty()
                       ? std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content"
                       : options.ContentFolder;
  if (!AssetLibrary::Instance().MountBuiltin(paths.ReadOnly)) {
    throw ClientCoreException(Format("There is no packed content in '{0}'.", paths.ReadOnly));
  }
  if (options.DataFolder.empty()) {
    paths.UseUserFolders();
  } else {
    paths.UseFolder(options.DataFolder);
  }
}

void SetUpLaunchConfiguration(const ClientOptions& options) {
  if (!options.ConfigJson.empty() && !GameBuiltinInfo().Read(options.ConfigJson)) {
    throw ClientCoreException("The launch configuration is not a JSON object.");
  }
  // The overrides are stored before LoadGameBuiltinInfo is called on the next line, so that they
  // are in place when the version is read.
  LaunchOverrides::Instance() = {options.ConfigJson, options.Server};
  Application::Instance().Version = LoadGameBuiltinInfo().GameVersion;
}

void SetUpPlatform() {
  InstallDesktopPlatform({.DataFolder = StoragePaths::Instance().Persistent,
                          .PackageName = Application::Instance().Identifier,
                          .ChatAddress = [] { return GameCore::BuiltinData().GameConfig.ChatAddress(); },
                          .Publisher = DesktopPublisherPages()});
  FrameLoop::Join(FramePhase::Input, [] { NativeBridge::Instance().Update(); });
}

Routine OpenDebugger() {
  co_await NextFrame();  // The core has started by then.
  GameComponentManager::StartComponent<DebuggerComponent>().ActiveWindow = true;
}

}  // namespace

Client::StaticState::~StaticState() { ResetAppStatics(); }

Client::Client(const ClientOptions& options) {
  SetUpFolders(options);
  SetUpLaunchConfiguration(options);
  SetUpPlatform();
  m_Engine = std::make_unique<Engine>(options.Engine);

  HotfixComponent::RegisterEntry(options.GameLayerEntry ? options.GameLayerEntry : Action(&StartHotfixMain));
  GameComponentManager::OnRestart().Add(this, &Client::Restart);
  CreateStartupScene();
  if (options.Debugger) StartRoutine(*this, OpenDebugger());
}

Client::~Client() = default;

// The condition is tested before the time, so one that already holds gives true even with zero
// seconds. Each ordinary frame takes 1/30 from the budget, so the default 30 seconds last about
// 900 frames.
bool Client::StepUntil(const std::function<bool()>& condition, float seconds) {
  std::optional<std::chrono::steady_clock::time_point> asked;
  while (!condition()) {
    if (seconds <= 0) return false;
    if (HttpRequest::PendingCount() > 0 || ZipHelper::Running() > 0) {
      const auto now = std::chrono::steady_clock::now();
      // The limit is for one unbroken stretch of waiting. On its first pass asked is empty,
      // value_or gives now, and the difference is zero. A frame with nothing pending resets it, so
      // the next request gets the full 300 seconds.
      if (now - asked.value_or(now) > kLongestAnswerWait) return false;
      if (!asked) asked = now;
      std::this_thread::sleep_for(kHttpPollInterval);
      // A step of zero seconds still runs a frame, which lets the answer be taken in while the
      // client's clock stands still.
      Step(0);
    } else {
      asked.reset();
      seconds -= kFrameSeconds;
      Step();
    }
  }
  return true;
}

bool Client::IsInGameLayer() const {
  const auto hotfix = GameComponentManager::GetComponent<HotfixComponent>();
  // The component may not exist yet, early in the launch, which counts as not being in the game
  // layer.
  return hotfix && hotfix->HasEntered();
}

// The game layer's state cannot be undone in place, so whoever made this client makes another.
void Client::Restart() {
  m_WantsRestart = true;
  Application::Instance().Quit();
}

}  // namespace velmora

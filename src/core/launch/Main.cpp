#include "core/launch/Main.h"

#include "base/Log.h"
#include "core/framework/GameCore.h"
#include "core/launch/CoreRoot.h"
#include "core/launch/config/GameBuiltinInfo.h"
#include "core/services/log/LogHelper.h"
#include "engine/app/Application.h"
#include "platform/Analytics.h"
#include "platform/CrashReporter.h"
#include "platform/NativeBridge.h"

namespace velmora {
namespace {

void StartAnalytics(const GameBuiltinInfo& build) {
  Analytics::SetDeveloperKey(build.AnalyticsDeveloperKey);
  Analytics::SetAppId(Application::Instance().Identifier);
  Analytics::Init(build.AnalyticsDeveloperKey, "AnalyticsCallbacks");
  NativeBridge::Instance().RunOnUiThread([] {
    Analytics::SendEvent("tavrin_open_app");
    Analytics::SendEventWithReachability("custom_init_start");
  });
}

void StartCrashReports(const GameBuiltinInfo& build) {
  CrashReporter::SetDebugMode(false);
  CrashReporter::ConfigureDefaults("omshop", Application::Instance().Version, "", 0);
  CrashReporter::Init(build.CrashReportAppId);
  CrashReporter::EnableExceptionHandler();
}

}  // namespace

void Main::Awake() {
  const GameBuiltinInfo build = LoadGameBuiltinInfo();
  StartAnalytics(build);
  StartCrashReports(build);
  Log::SetLogHelper(MakeRef<LogHelper>());
}

void Main::Start() {
  InstallCoreRoot();
  GameCore::Init();
}

void Main::Update() { GameCore::Update(); }

void Main::OnApplicationFocus(bool focused) { GameCore::OnApplicationFocus(focused); }

VELMORA_DEFINE_COMPONENT(Main);

}  // namespace velmora

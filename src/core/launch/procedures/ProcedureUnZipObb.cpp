/*
 * Asks for storage permission, unpacks the expansion file on a second thread and goes on to the
 * version check. `CheckPermission` decides each time whether to ask, wait, unpack or give up, and
 * it runs again when the focus returns from a permission dialog. The callbacks given to the thread
 * only log and queue work, so the screen and the procedure change on the main thread alone.
 */
#include "core/launch/procedures/ProcedureUnZipObb.h"

#include "base/Log.h"
#include "core/framework/CustomComponent.h"
#include "core/framework/GameCore.h"
#include "core/framework/VelmoraSdkService.h"
#include "core/framework/ZipUtility.h"
#include "core/launch/Version.h"
#include "core/launch/procedures/ProcedureCheckVersion.h"
#include "core/launch/screen/LaunchFormController.h"
#include "engine/app/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StoragePaths.h"
#include "platform/Analytics.h"
#include "platform/NativeBridge.h"

namespace velmora {
namespace {

constexpr std::string_view kStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";
constexpr int kMaxPermissionRequests = 2;

std::filesystem::path ExpansionFilePath() {
  const IVelmoraSDkService& sdk = GameCore::Custom().VelmoraSdkService();
  const std::string packageName = sdk.GetPackageName();
  // For package `com.example.game` and version code 12, the path ends in
  // `com.example.game/main.12.com.example.game.obb`.
  return std::filesystem::path(sdk.GetApkExpandsionFileRootPath()) /
         Format("{0}/main.{1}.{2}.obb", packageName, sdk.GetVersionCode(), packageName);
}

}  // namespace

void ProcedureUnZipObb::OnEnter(ProcedureOwner& owner) {
  LaunchProcedure::OnEnter(owner);
  Analytics::SendEventWithReachability("custom_procedureunzipobb");
  WhileCurrent().Subscribe<ApplicationFocusEvent>(this, &ProcedureUnZipObb::OnApplicationFocus);
  WhileCurrent().Listen(Application::Instance().OnQuit, this, &ProcedureUnZipObb::StopUnZip);
  // Starts anew on each entry, or a second visit could find its requests used up.
  m_RequestStorageCount = 0;
  CheckPermission();
}

void ProcedureUnZipObb::OnLeave(ProcedureOwner& owner, bool isShutdown) {
  StopUnZip();
  LaunchProcedure::OnLeave(owner, isShutdown);
}

void ProcedureUnZipObb::CheckPermission() {
  NativeBridge& bridge = NativeBridge::Instance();
  m_IsRequestStoragePermissionIng = false;
  // With two refusals, the entry makes request 1 and waits, the first return of the focus makes
  // request 2, and the second return finds the count at 2. No request is then pending, so the last
  // branch goes on without the file.
  if (!bridge.HasPermission(kStoragePermission) && m_RequestStorageCount < kMaxPermissionRequests) {
    ++m_RequestStorageCount;
    bridge.RequestPermission(kStoragePermission);
    m_IsRequestStoragePermissionIng = true;
  }
  // A device that shows no dialog grants at once, and the focus never leaves.
  if (bridge.HasPermission(kStoragePermission)) {
    // Cleared before the extraction starts, or the next focus event would check again and start a
    // second one.
    m_IsRequestStoragePermissionIng = false;
    StartUnZip();
  } else if (!m_IsRequestStoragePermissionIng) {
    Log::Warning("No Storage Permission ,continue download res from cdn!");
    GoTo<ProcedureCheckVersion>();
  }
}

void ProcedureUnZipObb::OnApplicationFocus(const ApplicationFocusEvent& event) {
  if (event.IsFocus && m_IsRequestStoragePermissionIng) CheckPermission();
}

void ProcedureUnZipObb::StartUnZip() {
  const std::filesystem::path file = ExpansionFilePath();
  Log::Info("UnZip Obb {0}", file);
  LaunchFormController::Instance().ShowProgress(true);

  // Tied to the time in which this procedure is current, because the call may still be queued when
  // the procedure is left.
  const Action goOn(&WhileCurrent(), [this] { GoTo<ProcedureCheckVersion>(); });
  DispatchMain& mainThread = GameCore::Custom().DispatchMain();
  const auto onComplete = [&mainThread, goOn] {
    Log::Info("OnUnZipComplete");
    mainThread.Enqueue([goOn] {
      // Saved only after a complete extraction and before moving on; a failure leaves the stored
      // code as it was.
      Preferences::Instance().SetInt(Utility::Version::VersionCodeKey, Utility::Version::GetVersionCode());
      goOn();
    });
  };
  const auto onFailed = [&mainThread, goOn] {
    Log::Info("OnUnzipFailed,Download Res From Cdn");
    mainThread.Enqueue(goOn);
  };
  const auto onProgress = [&mainThread](int64_t done, int64_t total) {
    mainThread.Enqueue([=] { LaunchFormController::Instance().RefreshUnZipProgress(done, total); });
  };
  m_Extraction =
      Utility::Zip::Helper().UnZip(file, StoragePaths::Instance().Persistent, {onComplete, onFailed, onProgress});
}

}  // namespace velmora

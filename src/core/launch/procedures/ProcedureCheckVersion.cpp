/*
 * Fetches the version document, brings the version list up to date, checks the local resources
 * against it and downloads what is needed. Each stage starts the next from its completion
 * callback: HandleVersionDocument, CheckResources, OnCheckResourcesComplete, StartDownload,
 * OnUpdateResourcesComplete. Trouble with the document or the list leads back to a new document
 * request, while a failed package download ends in a dialog that quits. Meanwhile the resource
 * events feed the progress display and record whether the device ran out of room.
 */
#include "core/launch/procedures/ProcedureCheckVersion.h"

#include <cerrno>
#include <cstring>

#include "base/Log.h"
#include "core/framework/GameCore.h"
#include "core/framework/PathUtility.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/launch/Version.h"
#include "core/launch/config/VersionInfo.h"
#include "core/launch/procedures/ProcedureAnnouncement.h"
#include "core/launch/screen/LaunchFormController.h"
#include "core/resources/ResourceComponent.h"
#include "core/resources/ResourceEvents.h"
#include "core/services/localization/Localize.h"
#include "platform/Analytics.h"

namespace velmora {
namespace {

using Self = ProcedureCheckVersion;

// Every build takes its resources from this platform's entry and folder.
constexpr const char* kResourcePlatform = "Android";

}  // namespace

void ProcedureCheckVersion::OnEnter(ProcedureOwner& owner) {
  LaunchProcedure::OnEnter(owner);
  Analytics::SendEventWithReachability("custom_procedurecheckversion");

  Scope& scope = WhileCurrent();
  m_VersionRequests.Listen(scope, {.Answered = {this, &Self::HandleVersionDocument},
                                   .Failed = [] { Log::Error("Check version failure."); }});
  // Subscribed before the first request, as are the events below, so that nothing the requests set
  // off is missed.
  GameCore::Resource().ResourceListFailure.Add(&scope, &ShowFatalError);
  scope.Subscribe<EUserComfirmDownloadEventArgs>(this, &Self::StartDownload);
  scope.Subscribe<ResourceUpdateChangedEventArgs>(this, [this](const ResourceUpdateChangedEventArgs& event) {
    ShowDownloadProgress(event.Name, event.CurrentLength);
  });
  // A small package can arrive between two frames, without any progress before its success.
  scope.Subscribe<ResourceUpdateSuccessEventArgs>(
      this, [this](const ResourceUpdateSuccessEventArgs& event) { ShowDownloadProgress(event.Name, event.ZipLength); });
  // The flag belongs to one run of the step, so a failure from an earlier run must not choose the
  // dialog of this one.
  m_IsDeviceFull = false;
  scope.Subscribe<ResourceUpdateFailureEventArgs>(this, [this](const ResourceUpdateFailureEventArgs& event) {
    Log::Error("ResourceUpdateFailure name '{0}' ,error '{1}'", event.Name, event.ErrorMessage);
    // The event carries only text, so a full device is recognized by the system's message for
    // ENOSPC within it. The |= keeps the flag when a later package fails for another reason.
    m_IsDeviceFull |= event.ErrorMessage.find(std::strerror(ENOSPC)) != std::string::npos;
  });

  LaunchFormController::Instance().ShowCheckInfo(Localize("CheckVersion.Tips"));
  LaunchFormController::Instance().ShowNetCircle(true);
  m_VersionRequests.Begin(GameCore::BuiltinData().GameConfig.CheckVersionFileUrl);
}

void ProcedureCheckVersion::HandleVersionDocument(const std::string& xml) {
  const auto info = VersionInfo::Parse(xml);
  if (!info) {
    Log::Error("Check version failure.");
    m_VersionRequests.Request();
    return;
  }
  Log::Info("Latest game version is '{0}', local game version is '{1}'.", info->ApplicableGameVersion,
            Version::GameVersion());
  // Null also when the entry exists but VersionInfo::Parse left it out as malformed. The pointer
  // leads into info, so it must not be kept beyond this function.
  const SingleResourceVersionInfo* list = info->GetSingleResourceVersionInfo(kResourcePlatform);
  if (!list) {
    Log::Error("No resource info for platform {0}", kResourcePlatform);
    m_VersionRequests.Request();
    return;
  }

  ResourceComponent& resource = GameCore::Resource();
  // Set before the version list or any package is fetched, since this prefix is where updates come
  // from.
  resource.SetUpdatePrefixUri(
      Utility::Path::GetCombinePath({GameCore::BuiltinData().GameConfig.BundleUrl, kResourcePlatform}));
  // A list that is already current skips its download. Otherwise CheckResources waits for the
  // success callback, because it needs the new list to compare with.
  if (resource.CheckVersionList(info->LatestInternalResourceVersion) == CheckVersionListResult::Updated) {
    CheckResources();
  } else {
    resource.UpdateVersionList(
        {list->VersionListLength, list->VersionListHashCode, list->VersionListZipLength, list->VersionListZipHashCode},
        {.Success = {this, &Self::CheckResources}, .Failure = {this, &Self::OnVersionListFailure}});
  }
}

void ProcedureCheckVersion::OnVersionListFailure(const std::string& downloadUri, const std::string& errorMessage) {
  Log::Error("update error:{0}  url:{1}!", errorMessage, downloadUri);
  // Starts over from the version document and not from the list, so the retry works with freshly
  // read lengths and hash codes.
  m_VersionRequests.Request();
}

void ProcedureCheckVersion::CheckResources() {
  GameCore::Resource().CheckResources({this, &Self::OnCheckResourcesComplete});
}

void ProcedureCheckVersion::OnCheckResourcesComplete(const CheckResourcesResult& result) {
  Log::Info("{0} {1} {2} {3} {4}", result.NeedUpdateResources, result.RemovedCount, result.UpdateCount,
            result.UpdateTotalLength, result.UpdateTotalZipLength);
  LaunchFormController::Instance().ShowNetCircle(false);
  // The compressed total, to match the ZipLength that a finished package reports; with the
  // uncompressed one, the progress would not reach its end.
  m_TotalLength = result.UpdateTotalZipLength;

  // With nothing to update, the step goes straight to its successful end. On a local network the
  // download starts unasked; on another connection the dialog shows the size, and StartDownload
  // waits for the player's confirmation event.
  if (!result.NeedUpdateResources) {
    OnUpdateResourcesComplete(true);
  } else if (InternetReachability() == NetworkReachability::ReachableViaLocalAreaNetwork) {
    StartDownload();
  } else {
    LaunchFormController::Instance().ShowDownloadDialog(m_TotalLength);
  }
}

void ProcedureCheckVersion::StartDownload() {
  LaunchFormController::Instance().ShowProgress(true);
  GameCore::Resource().UpdateResources({this, &Self::OnUpdateResourcesComplete});
}

void ProcedureCheckVersion::ShowDownloadProgress(const std::string& name, int currentLength) {
  // Lengths are running totals for a package, so a new one replaces the old. If "a" reports 100
  // and then 250, and "b" reports 50, the sum is 300 and not 400.
  m_CurrentAllDownloadLength[name] = currentLength;
  int64_t downloaded = 0;
  for (const auto& [package, length] : m_CurrentAllDownloadLength) downloaded += length;
  LaunchFormController::Instance().RefreshDownloadProgress(downloaded, m_TotalLength);
}

void ProcedureCheckVersion::OnUpdateResourcesComplete(bool isSuccess) {
  if (!isSuccess) {
    // Decided only now, at the end of the whole update, when the failure events have had their
    // chance to set the flag.
    m_IsDeviceFull ? ShowDeviceFullError() : ShowFatalError();
    return;
  }
  Log::Info("Init resources complete.");
  // The last package's event is still on its way, and must not take the status line back.
  WhileCurrent().End();
  LaunchFormController& screen = LaunchFormController::Instance();
  screen.ShowSimulationProgress();
  // The changes noted below still happen although the subscriptions have ended, because OnUpdate
  // runs them. The address tested here came from the node that ProcedureCheckGConfig applied; when
  // it is set, the status line and progress bar are cleared to make way for the announcement.
  if (GameCore::BuiltinData().GameConfig.Announcement.empty()) {
    GoToGameLayer();
  } else {
    screen.ShowCheckInfo("");
    screen.ShowProgress(false);
    GoTo<ProcedureAnnouncement>();
  }
}

}  // namespace velmora

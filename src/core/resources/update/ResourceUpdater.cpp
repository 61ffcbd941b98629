/*
 * Brings a list of packages onto the device through the download manager, checking each file
 * against its record before it enters the catalogue and the read-write list. Update is polled: a
 * call hands over at most one waiting package, and the manager's events drive that package from
 * there. Its UpdateInfo travels along as user data, so the handlers need no lookup. A failed
 * package goes back to the queue until its retries are used up. After that it stays counted in
 * m_UpdatingCount, which is how Update tells failure from success.
 */
#include "core/resources/update/ResourceUpdater.h"

#include <cstring>
#include <filesystem>

#include "base/Files.h"
#include "base/Format.h"
#include "core/framework/PathUtility.h"
#include "core/framework/ZipUtility.h"
#include "core/resources/ResourceEvents.h"
#include "core/resources/download/DownloadComponent.h"
#include "core/resources/lists/ResourceStore.h"

namespace velmora {

ResourceUpdater::ResourceUpdater(ResourceStore& store, DownloadManager& downloadManager,
                                 const std::vector<ResourceRecord>& updates)
    : m_Store(store), m_DownloadManager(downloadManager) {
  for (const ResourceRecord& resource : updates) {
    m_UpdateWaitingInfo.push_back({resource, store.PackagePath(resource.Name, false),
                                   store.DownloadUri(resource.Name.FullName(), resource.HashCode)});
  }
  // These events fire for other users of the manager too. A handler knows its own downloads by the
  // UpdateInfo they carry and ignores the rest.
  downloadManager.DownloadStart.Add(this, &ResourceUpdater::OnDownloadStart);
  downloadManager.DownloadUpdate.Add(this, &ResourceUpdater::OnDownloadUpdate);
  downloadManager.DownloadSuccess.Add(this, &ResourceUpdater::OnDownloadSuccess);
  downloadManager.DownloadFailure.Add(this, &ResourceUpdater::OnDownloadFailure);
}

ResourceUpdater::State ResourceUpdater::Update() {
  if (!m_UpdateWaitingInfo.empty()) {
    // Packages beyond the free agents stay in this queue, so UpdateWaitingCount covers them. While
    // the queue holds anything the answer is Running, even if nothing could be started.
    if (m_DownloadManager->FreeAgentCount() > 0) {
      const UpdateInfo info = std::move(m_UpdateWaitingInfo.front());
      m_UpdateWaitingInfo.pop_front();
      m_DownloadManager->AddDownload(info.DownloadPath, info.DownloadUri, DownloadManager::kDefaultPriority, info);
      ++m_UpdatingCount;
    }
    return State::Running;
  }
  // Register and a retry in Fail lower the count, a final failure does not. With three packages of
  // which one fails for good, the count ends at 1 and success is never reported.
  if (m_UpdatingCount <= 0) {
    Utility::Path::RemoveEmptyDirectory(m_Store.ReadWritePath);
    return State::Succeeded;
  }
  // Packages are still counted, so the outcome hangs on the manager: while it works or holds tasks
  // they may yet arrive, and once it is idle they can not.
  const bool isBusy = m_DownloadManager->WorkingAgentCount() > 0 || m_DownloadManager->WaitingTaskCount() > 0;
  return isBusy ? State::Running : State::Failed;
}

void ResourceUpdater::OnDownloadStart(const DownloadStartEventArgs& download) {
  const auto info = download.UserData.As<UpdateInfo>();
  // IsOversized has already reported the failure when it returns true, so no start event may
  // follow.
  if (!info || IsOversized(download.SerialId, download.CurrentLength, *info,
                           "When download start, downloaded length is larger than zip length, need '{0}', current "
                           "'{1}'."))
    return;
  ResourceUpdateStartEventArgs::Fire(info->Resource.Name.FullName(), info->DownloadPath, info->DownloadUri,
                                     static_cast<int>(download.CurrentLength), info->Resource.ZipLength,
                                     info->RetryCount);
}

void ResourceUpdater::OnDownloadUpdate(const DownloadUpdateEventArgs& download) {
  const auto info = download.UserData.As<UpdateInfo>();
  if (!info || IsOversized(download.SerialId, download.CurrentLength, *info,
                           "When download update, downloaded length is larger than zip length, need '{0}', current "
                           "'{1}'."))
    return;
  ResourceUpdateChangedEventArgs::Fire(info->Resource.Name.FullName(), info->DownloadPath, info->DownloadUri,
                                       static_cast<int>(download.CurrentLength), info->Resource.ZipLength);
}

void ResourceUpdater::OnDownloadSuccess(const DownloadSuccessEventArgs& download) {
  const auto info = download.UserData.As<UpdateInfo>();
  if (!info) return;
  // A value here is the reason for refusal; an empty optional means that the file is in place.
  if (const auto problem = VerifyAndUnpack(*info)) {
    Fail(*info, *problem);
  } else {
    Register(*info);
  }
}

void ResourceUpdater::OnDownloadFailure(const DownloadFailureEventArgs& download) {
  if (const auto info = download.UserData.As<UpdateInfo>()) Fail(*info, download.ErrorMessage);
}

std::optional<std::string> ResourceUpdater::VerifyAndUnpack(const UpdateInfo& info) {
  const ResourceRecord& resource = info.Resource;
  // A file that can not be read counts as empty and so normally ends in the length error below.
  std::string bytes = ReadFile(info.DownloadPath).value_or("");
  if (std::ssize(bytes) != resource.ZipLength) {
    return Format("Zip length error, need '{0}', downloaded '{1}'.", resource.ZipLength, bytes.size());
  }
  // The hash code of an enciphered package that is not compressed is that of its plain content.
  if (!resource.IsCompressed()) bytes = TransformResource(std::move(bytes), resource.Type, resource.HashCode);
  if (const int32_t hashCode = ResourceHashCode(bytes); hashCode != resource.ZipHashCode) {
    return Format("Zip hash code error, need '{0:X8}', downloaded '{1:X8}'.", resource.ZipHashCode, hashCode);
  }
  // An uncompressed package stays on disk just as it was downloaded; the transformed copy served
  // only the hash check.
  if (!resource.IsCompressed()) return std::nullopt;

  // Unpacked no further than the length that the list gives, so that a package cannot fill the memory.
  const auto package = Utility::Zip::Decompress(bytes, static_cast<size_t>(std::max(resource.Length, 0)));
  if (!package) return Format("Unable to decompress from file '{0}'.", info.DownloadPath);
  if (std::ssize(*package) != resource.Length) {
    return Format("Resource length error, need '{0}', downloaded '{1}'.", resource.Length, package->size());
  }
  // The unpacked content replaces the downloaded archive at the same path.
  if (WriteFileAtomically(info.DownloadPath, *package)) return std::nullopt;
  return Format("Unable to decompress from file '{0}' with error message '{1}'.", info.DownloadPath,
                Format("The file can not be written: {0}.", std::strerror(errno)));
}

// The list is rewritten after every package, so that an interrupted update goes on where it stopped.
void ResourceUpdater::Register(const UpdateInfo& info) {
  // The package leaves the count and enters both records before the list is generated and the
  // event fires, so listeners see the finished state. An older record of the same name is
  // replaced.
  const ResourceRecord& resource = info.Resource;
  --m_UpdatingCount;
  m_Store.Catalogue.AddResourceInfo(resource, false);
  m_Store.ReadWriteResourceInfos.insert_or_assign(resource.Name, resource);
  m_Store.GenerateReadWriteList();
  ResourceUpdateSuccessEventArgs::Fire(resource.Name.FullName(), info.DownloadPath, info.DownloadUri, resource.Length,
                                       resource.ZipLength);
}

// A server that sends more than the list announced is not sending this package: the download stops at once.
bool ResourceUpdater::IsOversized(int serialId, int64_t currentLength, const UpdateInfo& info,
                                  std::string_view message) {
  const int zipLength = info.Resource.ZipLength;
  // Reaching the listed length is fine: with a ZipLength of 1000, 1000 bytes pass and 1001 stop
  // the download.
  if (currentLength <= zipLength) return false;
  // The download is taken from the manager before its temporary file is deleted. Fail comes last,
  // since it may queue the package again for the same path.
  m_DownloadManager->RemoveDownload(serialId);
  RemoveOwnFile(DownloadManager::TemporaryPath(info.DownloadPath));
  Fail(info, Format(message, zipLength, currentLength));
  return true;
}

// The RetryCount in info counts the retries already made, the member is the limit. With a limit of
// 2 a package is downloaded at most three times, and the third failure changes neither the queue
// nor the count. The event carries both numbers from before the increase, so equal numbers mean
// that no retry follows.
void ResourceUpdater::Fail(const UpdateInfo& info, const std::string& errorMessage) {
  RemoveOwnFile(info.DownloadPath);
  ResourceUpdateFailureEventArgs::Fire(info.Resource.Name.FullName(), info.DownloadUri, info.RetryCount, RetryCount,
                                       errorMessage);
  if (info.RetryCount < RetryCount) {
    --m_UpdatingCount;
    // The retry goes behind the packages still waiting. Only the queued copy gets the higher
    // count, as info is const.
    m_UpdateWaitingInfo.push_back(info);
    ++m_UpdateWaitingInfo.back().RetryCount;
  }
}

}  // namespace velmora

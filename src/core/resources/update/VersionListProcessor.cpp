/*
 * Tells whether the version list on the device has the wanted version, and downloads and installs
 * a new one. UpdateVersionList keeps the digest, the callbacks and the serial id of its download,
 * and the handlers act only on the event with that id. There is one set of these, so a second call
 * replaces the first. Install accepts the file plain or zipped, and the outcome goes to one of the
 * two callbacks.
 */
#include "core/resources/update/VersionListProcessor.h"

#include <filesystem>

#include "base/Files.h"
#include "base/Format.h"
#include "core/framework/ZipUtility.h"
#include "core/resources/download/DownloadComponent.h"
#include "core/resources/lists/ResourceStore.h"

namespace velmora {

VersionListProcessor::VersionListProcessor(ResourceStore& store, DownloadManager& downloadManager)
    : m_Store(store), m_DownloadManager(downloadManager) {
  downloadManager.DownloadSuccess.Add(this, &VersionListProcessor::OnDownloadSuccess);
  downloadManager.DownloadFailure.Add(this, &VersionListProcessor::OnDownloadFailure);
}

// Compares the version number alone; length and hash code are checked when a list is installed.
CheckVersionListResult VersionListProcessor::CheckVersionList(int latestInternalResourceVersion) const {
  const std::string bytes =
      ReadFileUpTo(m_Store.ListPath(ResourceListKind::Version), ResourceStore::kMostListBytes).bytes;
  return ResourceList::PeekInternalResourceVersion(bytes) == latestInternalResourceVersion
             ? CheckVersionListResult::Updated
             : CheckVersionListResult::NeedUpdate;
}

void VersionListProcessor::UpdateVersionList(const VersionListDigest& digest, UpdateVersionListCallbacks callbacks) {
  m_Digest = digest;
  m_Callbacks = std::move(callbacks);
  m_DownloadSerialId = m_DownloadManager->AddDownload(m_Store.ListPath(ResourceListKind::Version),
                                                      m_Store.DownloadUri(kVersionListFileName, digest.HashCode));
}

void VersionListProcessor::OnDownloadSuccess(const DownloadSuccessEventArgs& download) {
  // Package downloads raise the same event through the same manager.
  if (download.SerialId != m_DownloadSerialId) return;
  if (const auto problem = Install(download.DownloadPath)) {
    Fail(download.DownloadPath, download.DownloadUri, *problem);
  } else {
    m_Callbacks.Success(download.DownloadPath, download.DownloadUri);
  }
}

void VersionListProcessor::OnDownloadFailure(const DownloadFailureEventArgs& download) {
  if (download.SerialId == m_DownloadSerialId) Fail(download.DownloadPath, download.DownloadUri, download.ErrorMessage);
}

std::optional<std::string> VersionListProcessor::Install(const std::string& path) const {
  const BoundedRead read = ReadFileUpTo(path, ResourceStore::kMostListBytes);
  // Every status but Read ends here, with the same message.
  if (read.status != BoundedRead::Status::Read) return Format("version.dat not exist filePath '{0}'.", path);
  const std::string& bytes = read.bytes;

  const int32_t hashCode = ResourceHashCode(bytes);
  // The file is already the plain list and can stay as it is.
  if (std::ssize(bytes) == m_Digest.Length && hashCode == m_Digest.HashCode) return std::nullopt;

  // The length decides how the file is judged. With a Length of 5000 and a ZipLength of 1200, a
  // file of 1200 bytes is unpacked, one of 5000 can only have the wrong hash code by now, and one
  // of 3000 is a length error. Should both lengths be equal, a file that failed the plain check is
  // judged as the zip.
  if (std::ssize(bytes) == m_Digest.ZipLength) {
    if (hashCode != m_Digest.ZipHashCode) {
      return Format("Latest version list zip hash code error, need '{0:X8}', downloaded '{1:X8}'.",
                    m_Digest.ZipHashCode, hashCode);
    }
    // Unpacked no further than the plain list's length, so that a list cannot fill the memory.
    const auto list = Utility::Zip::Decompress(bytes, static_cast<size_t>(std::max(m_Digest.Length, 0)));
    if (!list) return Format("Unable to decompress latest version list '{0}'.", path);
    // The plain list takes the place of the zip at the same path, where CheckVersionList reads it.
    if (WriteFileAtomically(path, *list)) return std::nullopt;
    return Format("Unable to decompress latest version list '{0}' with error message '{1}'.", path,
                  "The file can not be written.");
  }
  if (std::ssize(bytes) == m_Digest.Length) {
    return Format("Latest version list hash code error, need '{0:X8}', downloaded '{1:X8}'.", m_Digest.HashCode,
                  hashCode);
  }
  return Format("Latest version list length error, need '{0}', zipneed '{1}', downloaded '{2}'.", m_Digest.Length,
                m_Digest.ZipLength, bytes.size());
}

void VersionListProcessor::Fail(const std::string& path, const std::string& uri,
                                const std::string& errorMessage) const {
  // The refused file is removed before the callback runs, so a callback that starts another update
  // does not find it there.
  RemoveOwnFile(path);
  m_Callbacks.Failure(uri, errorMessage);
}

}  // namespace velmora

#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/UserData.h"
#include "core/resources/ResourceCallbacks.h"

namespace velmora {

class DownloadManager;
class ResourceStore;
struct DownloadFailureEventArgs;
struct DownloadSuccessEventArgs;

// Keeps the version list in the read-write folder up to date.
class VersionListProcessor : public Trackable {
 public:
  VersionListProcessor(ResourceStore& store, DownloadManager& downloadManager);

  CheckVersionListResult CheckVersionList(int latestInternalResourceVersion) const;
  void UpdateVersionList(const VersionListDigest& digest, UpdateVersionListCallbacks callbacks);

 private:
  void OnDownloadSuccess(const DownloadSuccessEventArgs& download);
  void OnDownloadFailure(const DownloadFailureEventArgs& download);
  // Gives the reason when the file is not the list that was announced.
  std::optional<std::string> Install(const std::string& path) const;
  void Fail(const std::string& path, const std::string& uri, const std::string& errorMessage) const;

  ResourceStore& m_Store;
  Handle<DownloadManager> m_DownloadManager;
  VersionListDigest m_Digest;
  UpdateVersionListCallbacks m_Callbacks;
  int m_DownloadSerialId = -1;
};

}  // namespace velmora

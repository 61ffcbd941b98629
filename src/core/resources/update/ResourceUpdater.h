#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Trackable.h"
#include "core/resources/lists/ResourceList.h"

namespace velmora {

class DownloadManager;
class ResourceStore;
struct DownloadFailureEventArgs;
struct DownloadStartEventArgs;
struct DownloadSuccessEventArgs;
struct DownloadUpdateEventArgs;

// Downloads, verifies and registers the packages that the check found missing.
class ResourceUpdater : public Trackable {
 public:
  enum class State { Running, Succeeded, Failed };

  ResourceUpdater(ResourceStore& store, DownloadManager& downloadManager, const std::vector<ResourceRecord>& updates);

  // Starts at most one download.
  State Update();

  int UpdateWaitingCount() const { return static_cast<int>(m_UpdateWaitingInfo.size()); }
  // Includes the packages that have failed for good.
  int UpdatingCount() const { return m_UpdatingCount; }

  int RetryCount = 0;

 private:
  struct UpdateInfo {
    ResourceRecord Resource;
    std::string DownloadPath;
    std::string DownloadUri;
    int RetryCount = 0;
  };

  void OnDownloadStart(const DownloadStartEventArgs& download);
  void OnDownloadUpdate(const DownloadUpdateEventArgs& download);
  void OnDownloadSuccess(const DownloadSuccessEventArgs& download);
  void OnDownloadFailure(const DownloadFailureEventArgs& download);

  // Gives the reason when the file is not the package that the list describes.
  static std::optional<std::string> VerifyAndUnpack(const UpdateInfo& info);
  void Register(const UpdateInfo& info);
  bool IsOversized(int serialId, int64_t currentLength, const UpdateInfo& info, std::string_view message);
  void Fail(const UpdateInfo& info, const std::string& errorMessage);

  ResourceStore& m_Store;
  Handle<DownloadManager> m_DownloadManager;
  std::deque<UpdateInfo> m_UpdateWaitingInfo;
  int m_UpdatingCount = 0;
};

}  // namespace velmora

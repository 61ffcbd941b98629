#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/launch/procedures/LaunchProcedure.h"
#include "core/launch/procedures/RequestSeries.h"

namespace velmora {

struct CheckResourcesResult;

// Brings the version list and then the packages up to date.
class ProcedureCheckVersion final : public LaunchProcedure {
 public:
  void OnEnter(ProcedureOwner& owner) override;

 private:
  void HandleVersionDocument(const std::string& xml);
  void OnVersionListFailure(const std::string& downloadUri, const std::string& errorMessage);
  void CheckResources();
  void OnCheckResourcesComplete(const CheckResourcesResult& result);
  void StartDownload();
  void ShowDownloadProgress(const std::string& name, int currentLength);
  void OnUpdateResourcesComplete(bool isSuccess);

  RequestSeries m_VersionRequests;
  int64_t m_TotalLength = 0;
  std::map<std::string, int> m_CurrentAllDownloadLength;
  // Whether a package could not be written for want of room, which is what the player is then told.
  bool m_IsDeviceFull = false;
};

}  // namespace velmora

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "core/resources/lists/ResourceList.h"

namespace velmora {

class ResourceStore;

// Compares the latest version list with what is on the device: registers the packages that are current, deletes the
// downloaded ones that are not, and tells which are missing.
class ResourceChecker {
 public:
  struct Result {
    int RemovedCount = 0;
    std::vector<ResourceRecord> Updates;
  };

  ResourceChecker(ResourceStore& store, std::string currentVariant);

  // Throws when a list is unsound. If that list is in the read-write folder it is deleted first, so that the next start
  // fetches what it needs afresh.
  Result CheckResources();

 private:
  enum class CheckStatus { NeedUpdate, StorageInReadOnly, StorageInReadWrite, Unavailable, Disuse };

  // What the three lists say about one package.
  struct CheckInfo {
    std::optional<ResourceRecord> VersionInfo;
    std::optional<ResourceRecord> ReadOnlyInfo;
    std::optional<ResourceRecord> ReadWriteInfo;

    bool IsCurrent(const std::optional<ResourceRecord>& local) const;
    CheckStatus Status(const std::string& currentVariant) const;
    bool NeedRemove() const;
  };

  ResourceList Collect(ResourceListKind kind, std::optional<ResourceRecord> CheckInfo::*slot, const char* repeated);
  void ForgetVanishedPackages();
  void Remove(const ResourceName& name);

  ResourceStore& m_Store;
  std::string m_CurrentVariant;
  OrderedMap<std::string, CheckInfo> m_CheckInfos;  // By full name, which is what names the file.
};

}  // namespace velmora

#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/resources/lists/ResourceCatalogue.h"
#include "core/resources/lists/ResourceList.h"

namespace velmora {

// The two resource folders on the device and what is known of their content. Checking, updating and loading share it.
class ResourceStore {
 public:
  // The most that a list of the client's own (the version list fetched, the list of downloads) is read to, well above
  // what a list that names each package and each asset once, in some tens of bytes each, can hold.
  static constexpr size_t kMostListBytes = 64 << 20;

  std::string ReadOnlyPath;
  std::string ReadWritePath;
  std::string UpdatePrefixUri;
  ResourceCatalogue Catalogue;
  // What the read-write list says, or is about to say.
  std::map<ResourceName, ResourceRecord> ReadWriteResourceInfos;
  // The lists as they were fetched, in place of their files; nothing for one that could not be fetched.
  std::map<ResourceListKind, std::optional<std::string>> FetchedLists;

  std::string ListPath(ResourceListKind kind) const;
  std::string PackagePath(const ResourceName& name, bool storageInReadOnly) const;
  std::string DownloadUri(const std::string& fullName, int32_t hashCode) const;

  // A read-only or read-write list that is absent counts as empty. The version list and the read-write one, which the
  // client wrote, are read as ReadFileUpTo reads: never through a link, and no further than kMostListBytes. Throws
  // ClientCoreException, also for one of those that is there but cannot be read.
  ResourceList ReadList(ResourceListKind kind) const;

  // Writes the list with WriteFileAtomically: the path holds the old list or the new, whenever the process dies.
  // Throws ClientCoreException, the old list left as it was.
  void GenerateReadWriteList() const;
  // Brings back the list of an earlier client that was killed while it wrote one, where only its backup is left or
  // the list beside it cannot be read, and removes a backup that a whole list stands beside.
  void RecoverReadWriteList() const;
};

}  // namespace velmora

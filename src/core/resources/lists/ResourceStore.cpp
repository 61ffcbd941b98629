#include "core/resources/lists/ResourceStore.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/framework/PathUtility.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
namespace Path = Utility::Path;

ResourceList::Key NewListKey() {
  ResourceList::Key key;
  for (uint8_t& byte : key) byte = static_cast<uint8_t>(Random::Shared().Next(256));
  return key;
}

bool IsWholeList(const std::string& path) {
  const BoundedRead read = ReadFileUpTo(path, ResourceStore::kMostListBytes);
  if (read.status != BoundedRead::Status::Read || read.bytes.empty()) return false;
  try {
    ResourceList::Read(ResourceListKind::ReadWrite, read.bytes);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::string ResourceStore::ListPath(ResourceListKind kind) const {
  using enum ResourceListKind;
  const std::string& folder = kind == Package || kind == ReadOnly ? ReadOnlyPath : ReadWritePath;
  const char* name = kind == Package || kind == Version ? kVersionListFileName : kResourceListFileName;
  return Path::GetCombinePath({folder, Path::GetResourceNameWithSuffix(name)});
}

std::string ResourceStore::PackagePath(const ResourceName& name, bool storageInReadOnly) const {
  return Path::GetCombinePath(
      {storageInReadOnly ? ReadOnlyPath : ReadWritePath, Path::GetResourceNameWithSuffix(name.FullName())});
}

std::string ResourceStore::DownloadUri(const std::string& fullName, int32_t hashCode) const {
  return Path::GetRemotePath({UpdatePrefixUri, Path::GetResourceNameWithCrc32AndSuffix(fullName, hashCode)});
}

ResourceList ResourceStore::ReadList(ResourceListKind kind) const {
  const std::string path = ListPath(kind);
  const auto fetched = FetchedLists.find(kind);
  const bool own = kind == ResourceListKind::Version || kind == ResourceListKind::ReadWrite;
  std::optional<std::string> bytes;
  if (fetched != FetchedLists.end()) {
    bytes = fetched->second;
  } else if (!own) {
    bytes = ReadFile(path);
  } else if (BoundedRead read = ReadFileUpTo(path, kMostListBytes); read.status == BoundedRead::Status::Read) {
    bytes = std::move(read.bytes);
  } else if (read.status != BoundedRead::Status::Absent && kind == ResourceListKind::ReadWrite) {
    // A link, a folder or a file too large in its place is no list to take, and the checker keeps it aside.
    throw ClientCoreException(Format("Resource list '{0}' is invalid, error message is '{1}'.",
                                     Path::GetRemotePath({path}), "The file can not be read."));
  }
  if (bytes && !bytes->empty()) return ResourceList::Read(kind, *bytes);
  if (kind == ResourceListKind::ReadOnly || kind == ResourceListKind::ReadWrite) return {};

  throw ClientCoreException(Format(kind == ResourceListKind::Package
                                       ? "Package list '{0}' is invalid, error message is '{1}'."
                                       : "Version list '{0}' is invalid, error message is '{1}'.",
                                   Path::GetRemotePath({path}), bytes ? "<Empty>" : "The file can not be read."));
}

void ResourceStore::GenerateReadWriteList() const {
  ResourceList list;
  for (const auto& [name, record] : ReadWriteResourceInfos) list.Resources.push_back(record);

  // The old list stays whole until the new one is renamed over it, however the write ends.
  const std::string path = ListPath(ResourceListKind::ReadWrite);
  if (!WriteFileAtomically(path, list.Write(ResourceListKind::ReadWrite, NewListKey()))) {
    throw ClientCoreException(Format("Pack save exception 'Can not write '{0}'.'.", path));
  }
}

void ResourceStore::RecoverReadWriteList() const {
  // Earlier clients moved the list to a backup while they wrote the next. A backup beside a whole list is older than
  // it and goes; one alone, or beside a list that cannot be read, is the last whole list there is, and it names
  // downloads that are still on the device.
  const std::string path = ListPath(ResourceListKind::ReadWrite);
  const std::string backup = path + kBackupFileSuffixName;
  std::error_code noBackup;
  if (!fs::exists(fs::symlink_status(backup, noBackup))) return;
  if (IsWholeList(path)) {
    RemoveOwnFile(backup);
  } else if (!RenameOwnFile(backup, path)) {
    Log::Warning("{0} cannot be taken back as the list: {1}.", backup, std::strerror(errno));
  }
}

}  // namespace velmora

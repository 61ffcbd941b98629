#include "core/resources/update/ResourceChecker.h"

#include <filesystem>

#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/resources/lists/ResourceStore.h"

namespace velmora {

bool ResourceChecker::CheckInfo::IsCurrent(const std::optional<ResourceRecord>& local) const {
  return local && VersionInfo && local->HasSameContent(*VersionInfo);
}

ResourceChecker::CheckStatus ResourceChecker::CheckInfo::Status(const std::string& currentVariant) const {
  if (!VersionInfo) return CheckStatus::Disuse;
  if (!VersionInfo->Name.ServesVariant(currentVariant)) return CheckStatus::Unavailable;
  if (IsCurrent(ReadOnlyInfo)) return CheckStatus::StorageInReadOnly;
  if (IsCurrent(ReadWriteInfo)) return CheckStatus::StorageInReadWrite;
  return CheckStatus::NeedUpdate;
}

// A download stays only while it is the one current copy, even if it is of a variant that is not in use.
bool ResourceChecker::CheckInfo::NeedRemove() const {
  return ReadWriteInfo && (IsCurrent(ReadOnlyInfo) || !IsCurrent(ReadWriteInfo));
}

ResourceChecker::ResourceChecker(ResourceStore& store, std::string currentVariant)
    : m_Store(store), m_CurrentVariant(std::move(currentVariant)) {}

ResourceChecker::Result ResourceChecker::CheckResources() {
  using enum ResourceListKind;
  m_Store.RecoverReadWriteList();
  m_Store.Catalogue.Describe(
      Collect(Version, &CheckInfo::VersionInfo, "You must set version info of '{0}' only once."));
  Collect(ReadOnly, &CheckInfo::ReadOnlyInfo, "You must set readonly info of '{0}' only once.");
  Collect(ReadWrite, &CheckInfo::ReadWriteInfo, "You must set read-write info of '{0}' only once.");
  ForgetVanishedPackages();

  Result result;
  for (const auto& [fullName, info] : m_CheckInfos) {
    const CheckStatus status = info.Status(m_CurrentVariant);
    if (status == CheckStatus::NeedUpdate) {
      result.Updates.push_back(*info.VersionInfo);
    } else if (status == CheckStatus::StorageInReadOnly || status == CheckStatus::StorageInReadWrite) {
      m_Store.Catalogue.AddResourceInfo(*info.VersionInfo, status == CheckStatus::StorageInReadOnly);
    }

    if (info.NeedRemove()) {
      Remove(info.ReadWriteInfo->Name);
      ++result.RemovedCount;
    } else if (info.ReadWriteInfo) {
      m_Store.ReadWriteResourceInfos.emplace(info.ReadWriteInfo->Name, *info.ReadWriteInfo);
    }
  }
  if (result.RemovedCount > 0) m_Store.GenerateReadWriteList();
  return result;
}

namespace {

// The launch ends in its dialog, and the next one fetches the list anew. The bad one is kept for whoever looks, and
// deleted only when it cannot be moved, since the next launch would fail on it again.
void PutAsideBadList(const std::filesystem::path& list) {
  std::error_code absent;
  if (!std::filesystem::exists(std::filesystem::symlink_status(list, absent))) return;
  if (const auto aside = KeepAside(list)) {
    Log::Warning("{0} cannot be read; it is kept as {1}.", list, aside->filename().string());
    return;
  }
  RemoveOwnFile(list);
}

}  // namespace

ResourceList ResourceChecker::Collect(ResourceListKind kind, std::optional<ResourceRecord> CheckInfo::*slot,
                                      const char* repeated) {
  try {
    ResourceList list = m_Store.ReadList(kind);
    for (const ResourceRecord& record : list.Resources) {
      std::optional<ResourceRecord>& info = m_CheckInfos[record.Name.FullName()].*slot;
      if (info) throw ClientCoreException(Format(repeated, record.Name.FullName()));
      info = record;
      info->Assets.clear();
    }
    return list;
  } catch (const ClientCoreException&) {
    if (kind != ResourceListKind::ReadOnly) PutAsideBadList(m_Store.ListPath(kind));
    throw;
  }
}

// A package that the list names but that is gone or cut short would otherwise never be fetched again.
void ResourceChecker::ForgetVanishedPackages() {
  for (auto entry = m_CheckInfos.begin(); entry != m_CheckInfos.end(); ++entry) {
    std::optional<ResourceRecord>& local = entry.value().ReadWriteInfo;
    if (!entry->second.IsCurrent(local)) continue;
    std::error_code missing;
    const auto size = std::filesystem::file_size(m_Store.PackagePath(local->Name, false), missing);
    if (missing || size != static_cast<uintmax_t>(local->Length)) local.reset();
  }
}

void ResourceChecker::Remove(const ResourceName& name) { RemoveOwnFile(m_Store.PackagePath(name, false)); }

}  // namespace velmora

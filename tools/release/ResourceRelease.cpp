/*
 * Collects resource packages and writes them out as lists, package files, an update server's
 * folder or a zip archive. AddPackage fills two parallel vectors, the records in m_List and the
 * file bytes in m_Files, and the writers derive their output from these without changing them.
 * Where zipped sizes and hashes are needed, Compress fills them in on a copy. A writer covers only
 * the packages added before it is called.
 */
#include "release/ResourceRelease.h"

#include <pugixml.hpp>

#include <sstream>

#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "core/services/ZipHelper.h"

namespace velmora::pack {
namespace {

namespace fs = std::filesystem;

// Fixed, so that the same content always gives the same files.
constexpr ResourceList::Key kListKey = {0x56, 0xE1, 0x3A, 0x9D};

void Write(const fs::path& file, std::string_view bytes) {
  if (!WriteFileAtomically(file, bytes)) throw ClientCoreException(Format("Cannot write '{0}'.", file));
}

void WriteLocal(const fs::path& folder, std::string_view name, std::string_view bytes) {
  Write(folder / Format("{0}.dat", name), bytes);
}

// The hash in the name gives changed content a new file name.
void WriteDownload(const fs::path& folder, std::string_view name, int32_t hashCode, std::string_view bytes) {
  Write(folder / Format("{0}.{1:x8}.dat", name, hashCode), bytes);
}

// Lengths are 32-bit, so a file must stay below 2 GiB.
int32_t LengthOf(const std::string& bytes) { return static_cast<int32_t>(bytes.size()); }

}  // namespace

ResourceRelease::ResourceRelease(std::string gameVersion, int resourceVersion) {
  m_List.ApplicableGameVersion = std::move(gameVersion);
  m_List.InternalResourceVersion = resourceVersion;
}

void ResourceRelease::AddPackage(ResourceName name, std::string content, std::vector<AssetRecord> assets,
                                 LoadType type) {
  // Length and hash describe the plain content, so both are taken before it is moved into
  // TransformResource. The zip pair starts as a copy of the plain pair and stays so for a package
  // that does not shrink.
  const int32_t length = LengthOf(content);
  const int32_t hashCode = ResourceHashCode(content);
  m_List.Resources.push_back({std::move(name), type, length, hashCode, length, hashCode, std::move(assets)});
  m_Files.push_back(TransformResource(std::move(content), type, hashCode));
}

void ResourceRelease::WriteBuiltinLists(const fs::path& folder) const {
  const std::string packageList = m_List.Write(ResourceListKind::Package, kListKey);
  ResourceList::Read(ResourceListKind::Package, packageList);  // Refuses here what a client would refuse.
  WriteLocal(folder, kVersionListFileName, packageList);
  WriteLocal(folder, kResourceListFileName, m_List.Write(ResourceListKind::ReadOnly, kListKey));
}

void ResourceRelease::WritePackages(const fs::path& folder) const {
  for (size_t i = 0; i < m_Files.size(); ++i) WriteLocal(folder, m_List.Resources[i].Name.FullName(), m_Files[i]);
}

void ResourceRelease::WriteUpdateFolder(const fs::path& folder) const {
  const Downloads downloads = Compress();
  for (size_t i = 0; i < downloads.Files.size(); ++i) {
    const ResourceRecord& record = downloads.List.Resources[i];
    // The name carries the hash of the plain content even when the bytes are zipped.
    WriteDownload(folder / kPlatformFolder, record.Name.FullName(), record.HashCode, downloads.Files[i]);
  }
  const std::string list = downloads.List.Write(ResourceListKind::Version, kListKey);
  // Zipped whatever its size, unlike a package; the file is still named after the plain list's
  // hash.
  const std::string zippedList = ZipHelper().Compress(list).value();
  WriteDownload(folder / kPlatformFolder, kVersionListFileName, ResourceHashCode(list), zippedList);
  // Last, so that no client learns of files that are not there yet.
  Write(folder / kVersionDocumentFile, VersionDocument(list, zippedList));
}

void ResourceRelease::WriteExpansionFile(const fs::path& file) const {
  const TemporaryFolder staging;
  WritePackages(staging.Path());
  // The list comes from Compress, so its zip lengths and hashes match those in the update folder,
  // while the packages beside it stay unzipped.
  WriteLocal(staging.Path(), kVersionListFileName, Compress().List.Write(ResourceListKind::Version, kListKey));
  WriteLocal(staging.Path(), kResourceListFileName, m_List.Write(ResourceListKind::ReadWrite, kListKey));
  // A bare file name has no parent folder to create.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  if (!ZipHelper().ZipFolder(staging.Path(), file)) throw ClientCoreException(Format("Cannot write '{0}'.", file));
}

// A package that gzip does not shrink is offered as it is.
ResourceRelease::Downloads ResourceRelease::Compress() const {
  Downloads downloads{m_List, m_Files};
  for (size_t i = 0; i < m_Files.size(); ++i) {
    std::string zipped = ZipHelper().Compress(m_Files[i]).value();
    // A tie counts as no gain: 100 bytes that zip to 100 stay as they are.
    if (zipped.size() >= m_Files[i].size()) continue;
    // Length and hash are taken before zipped is moved away below.
    downloads.List.Resources[i].ZipLength = LengthOf(zipped);
    downloads.List.Resources[i].ZipHashCode = ResourceHashCode(zipped);
    downloads.Files[i] = std::move(zipped);
  }
  return downloads;
}

std::string ResourceRelease::VersionDocument(const std::string& list, const std::string& zippedList) const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("ResourceVersionInfo");
  root.append_attribute("ApplicableGameVersion") = m_List.ApplicableGameVersion.c_str();
  root.append_attribute("GameResourceUrl") = "";
  root.append_attribute("LatestInternalResourceVersion") = m_List.InternalResourceVersion;

  pugi::xml_node platform = root.append_child(kPlatformFolder);
  // The plain pair describes the list once unpacked, the zip pair the bytes to download. HashCode
  // is also the number in the list's file name.
  platform.append_attribute("Length") = LengthOf(list);
  platform.append_attribute("HashCode") = ResourceHashCode(list);
  platform.append_attribute("ZipLength") = LengthOf(zippedList);
  platform.append_attribute("ZipHashCode") = ResourceHashCode(zippedList);

  std::ostringstream text;
  document.save(text, "  ", pugi::format_default | pugi::format_write_bom);
  return text.str();
}

}  // namespace velmora::pack

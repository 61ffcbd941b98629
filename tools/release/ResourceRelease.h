#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/resources/lists/ResourceList.h"

namespace velmora::pack {

// One version of the packages, in each of the forms in which it reaches a device. Every failure throws.
class ResourceRelease {
 public:
  static constexpr const char* kVersionDocumentFile = "version.xml";
  static constexpr const char* kPlatformFolder = "Android";

  ResourceRelease(std::string gameVersion, int resourceVersion);

  // Takes the plain content: it is enciphered here if the load type asks for that.
  void AddPackage(ResourceName name, std::string content, std::vector<AssetRecord> assets,
                  LoadType type = LoadType::LoadFromFile);

  // The two lists of the read-only folder, for packages that are there already.
  void WriteBuiltinLists(const std::filesystem::path& folder) const;
  // The package files as they lie on a device.
  void WritePackages(const std::filesystem::path& folder) const;
  // What an update server offers: the version document, and below the platform's folder the list and the packages.
  void WriteUpdateFolder(const std::filesystem::path& folder) const;
  // A zip archive of a read-write folder that is up to date.
  void WriteExpansionFile(const std::filesystem::path& file) const;

 private:
  struct Downloads {
    ResourceList List;
    std::vector<std::string> Files;
  };

  Downloads Compress() const;
  std::string VersionDocument(const std::string& list, const std::string& zippedList) const;

  ResourceList m_List;
  std::vector<std::string> m_Files;  // One for each resource of the list.
};

}  // namespace velmora::pack

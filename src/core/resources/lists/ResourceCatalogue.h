#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/resources/lists/ResourceList.h"

namespace velmora {

struct AssetInfo {
  ResourceName Resource;
  std::vector<std::string> DependencyAssetNames = {};
  // Dependencies that are no assets of their own: they were packed together with this one.
  std::vector<std::string> ScatteredDependencyAssetNames = {};
};

// A package that is on the device and can be opened.
struct ResourceInfo {
  ResourceName Name;
  LoadType Type = LoadType::LoadFromFile;
  int32_t Length = 0;
  int32_t HashCode = 0;
  bool StorageInReadOnly = false;
};

// How much of a named group of packages is on the device.
struct ResourceGroup {
  int ResourceCount = 0;
  int ReadyResourceCount = 0;
  int64_t TotalLength = 0;
  int64_t TotalReadyLength = 0;

  bool Ready() const { return ReadyResourceCount >= ResourceCount; }
  float Progress() const {
    return TotalLength < 1 ? 1.0f : static_cast<float>(TotalReadyLength) / static_cast<float>(TotalLength);
  }
};

// Which assets exist, which package holds each, and which packages are at hand.
class ResourceCatalogue {
 public:
  // Takes the assets and groups of a package list or version list.
  void Describe(const ResourceList& list);
  void AddResourceInfo(const ResourceRecord& record, bool storageInReadOnly);
  void Clear() { *this = {}; }

  const AssetInfo* FindAsset(const std::string& assetName) const;
  const ResourceInfo* FindResource(const ResourceName& name) const;
  // The group with the empty name holds every package.
  ResourceGroup GetGroup(const std::string& groupName) const;

  const std::string& ApplicableGameVersion() const { return m_ApplicableGameVersion; }
  int InternalResourceVersion() const { return m_InternalResourceVersion; }
  int AssetCount() const { return static_cast<int>(m_AssetInfos.size()); }
  int ResourceCount() const { return static_cast<int>(m_ResourceInfos.size()); }
  int ResourceGroupCount() const { return static_cast<int>(m_ResourceGroups.size()); }

 private:
  using GroupMembers = std::map<ResourceName, int32_t>;  // With the length of each.

  void AddAssets(const std::vector<ResourceRecord>& records);

  std::string m_ApplicableGameVersion;
  int m_InternalResourceVersion = 0;
  std::unordered_map<std::string, AssetInfo> m_AssetInfos;
  std::map<ResourceName, ResourceInfo> m_ResourceInfos;
  std::map<std::string, GroupMembers> m_ResourceGroups;
};

}  // namespace velmora

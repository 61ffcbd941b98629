/*
 * Keeps what a list says exists apart from what is at hand, and joins the two on demand. Describe
 * fills the assets and groups, AddResourceInfo registers packages one at a time, and GetGroup
 * looks up each member of a group among the registered ones. A package that is described but not
 * registered therefore counts towards a group's total and not towards its ready part.
 */
#include "core/resources/lists/ResourceCatalogue.h"

#include "base/Exception.h"
#include "base/Format.h"

namespace velmora {

void ResourceCatalogue::Describe(const ResourceList& list) {
  m_ApplicableGameVersion = list.ApplicableGameVersion;
  m_InternalResourceVersion = list.InternalResourceVersion;
  AddAssets(list.Resources);

  GroupMembers& everything = m_ResourceGroups[""];
  for (const ResourceRecord& record : list.Resources) {
    everything.emplace(record.Name, record.Length);
  }
  for (const ResourceGroupRecord& group : list.Groups) {
    GroupMembers& members = m_ResourceGroups[group.Name];
    for (const uint16_t index : group.ResourceIndexes) {
      // An index outside the list makes at() throw std::out_of_range. One that is repeated within
      // a group counts once, since emplace leaves an existing member alone.
      const ResourceRecord& record = list.Resources.at(index);
      members.emplace(record.Name, record.Length);
    }
  }
}

void ResourceCatalogue::AddAssets(const std::vector<ResourceRecord>& records) {
  for (const ResourceRecord& record : records) {
    for (const AssetRecord& asset : record.Assets) {
      m_AssetInfos.emplace(asset.Name, AssetInfo{record.Name});
    }
  }
  // Only now that every asset is known can a dependency be told from a scattered one.
  for (const ResourceRecord& record : records) {
    // If A names B and x, and the list has A and B as assets, B goes to the dependencies and x to
    // the scattered ones.
    for (const AssetRecord& asset : record.Assets) {
      AssetInfo& info = m_AssetInfos.at(asset.Name);
      for (const std::string& name : asset.DependencyNames) {
        (m_AssetInfos.contains(name) ? info.DependencyAssetNames : info.ScatteredDependencyAssetNames).push_back(name);
      }
    }
  }
}

void ResourceCatalogue::AddResourceInfo(const ResourceRecord& record, bool storageInReadOnly) {
  const ResourceInfo info{record.Name, record.Type, record.Length, record.HashCode, storageInReadOnly};
  if (!m_ResourceInfos.emplace(record.Name, info).second) {
    throw ClientCoreException(Format("Resource info '{0}' is already exist.", record.Name.FullName()));
  }
}

const AssetInfo* ResourceCatalogue::FindAsset(const std::string& assetName) const {
  const auto found = m_AssetInfos.find(assetName);
  // The pointer leads into the map itself. Later insertions leave it valid, but Clear does not.
  return found == m_AssetInfos.end() ? nullptr : &found->second;
}

const ResourceInfo* ResourceCatalogue::FindResource(const ResourceName& name) const {
  const auto found = m_ResourceInfos.find(name);
  return found == m_ResourceInfos.end() ? nullptr : &found->second;
}

ResourceGroup ResourceCatalogue::GetGroup(const std::string& groupName) const {
  const auto found = m_ResourceGroups.find(groupName);
  if (found == m_ResourceGroups.end()) {
    throw ClientCoreException(Format("Can not find resource group '{0}'.", groupName));
  }
  ResourceGroup group;
  for (const auto& [name, length] : found->second) {
    ++group.ResourceCount;
    group.TotalLength += length;
    if (const ResourceInfo* info = FindResource(name)) {
      ++group.ReadyResourceCount;
      // The ready length is that of the registered record, while the total uses the length from
      // the described list.
      group.TotalReadyLength += info->Length;
    }
  }
  return group;
}

}  // namespace velmora

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Signal.h"
#include "core/framework/GameModuleManager.h"
#include "core/resources/ResourceCallbacks.h"

namespace velmora {

class ResourceCatalogue;
class ResourceLoader;
class ResourceStore;
class ResourceUpdater;
class VersionListProcessor;

VELMORA_ENUM(ResourceMode, Unspecified, Package, Updatable);

// Knows the packages, brings them up to date and loads from them. docs/resources.md tells how.
class ResourceManager : public ClientCoreModule {
 public:
  static constexpr int kDefaultPriority = 0;

  ResourceManager();
  ~ResourceManager() override;

  int Priority() const override { return 70; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // Configuration

  const std::string& ReadOnlyPath() const;
  const std::string& ReadWritePath() const;
  void SetReadOnlyPath(std::string path);
  void SetReadWritePath(std::string path);

  velmora::ResourceMode ResourceMode() const { return m_ResourceMode; }
  // Once only.
  void SetResourceMode(velmora::ResourceMode mode);

  const std::string& CurrentVariant() const { return m_CurrentVariant; }
  // Only before `InitResources` or `CheckResources`.
  void SetCurrentVariant(std::string variant);

  const std::string& UpdatePrefixUri() const;
  void SetUpdatePrefixUri(std::string uri);

  // How often a package is downloaded again after a failure.
  int UpdateRetryCount = 3;

  // Getting ready. A package build calls the first; an updatable one the other four, in their order.

  void InitResources(InitResourcesCompleteCallback onComplete);
  CheckVersionListResult CheckVersionList(int latestInternalResourceVersion) const;
  void UpdateVersionList(const VersionListDigest& digest, UpdateVersionListCallbacks callbacks);
  void CheckResources(CheckResourcesCompleteCallback onComplete);
  // Calling it again during the update only replaces the callback.
  void UpdateResources(UpdateResourcesCompleteCallback onComplete);

  // Raised in place of the completion of `InitResources` or `CheckResources` when a list is unsound.
  Signal<> ResourceListFailure;

  int UpdateWaitingCount() const;
  int UpdatingCount() const;

  // Versions, counts and groups.
  const ResourceCatalogue& Catalogue() const;

  // Loading

  // True even if the asset's package is not on the device.
  bool HasAsset(const std::string& assetName) const;
  void LoadAsset(const std::string& assetName, const LoadAssetCallbacks& callbacks, int priority = kDefaultPriority,
                 const UserData& userData = {}, AssetType type = {});
  // Gives back the use that a load handed out. The asset stays valid for whoever still holds it.
  void UnloadAsset(const Ref<Asset>& asset);

  int LoadWaitingTaskCount() const;
  ResourceLoader& Loader() const { return *m_ResourceLoader; }

 private:
  void RequireMode(velmora::ResourceMode mode, const char* operation, bool isAvailable) const;
  void ReadListsInNextUpdate(std::function<Action()> read);
  void ReadPendingLists();
  void ReadPackageList();
  CheckResourcesResult CompareLists();
  void UpdatePackages();

  std::unique_ptr<ResourceStore> m_Store;
  std::unique_ptr<ResourceLoader> m_ResourceLoader;
  // Each of these exists only while its phase can run.
  std::unique_ptr<VersionListProcessor> m_VersionListProcessor;
  std::unique_ptr<ResourceUpdater> m_ResourceUpdater;

  velmora::ResourceMode m_ResourceMode = velmora::ResourceMode::Unspecified;
  std::string m_CurrentVariant;
  bool m_ListsRequested = false;
  // Reads the lists and gives the call that reports their completion.
  std::function<Action()> m_PendingListRead;
  bool m_UpdateAllowed = false;
  UpdateResourcesCompleteCallback m_UpdateResourcesCompleteCallback;
};

}  // namespace velmora

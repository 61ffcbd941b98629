#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "core/framework/GameModuleManager.h"
#include "core/resources/ResourceCallbacks.h"

namespace velmora {

class ResourceCatalogue;
enum class ResourceListKind;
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
  int AssetCount() const;
  int ResourceCount() const;
  int ResourceGroupCount() const;

  // By the name of a group; the empty name holds every package. An unknown group throws.
  bool GetResourceGroupReady(const std::string& resourceGroupName) const;
  int GetResourceGroupResourceCount(const std::string& resourceGroupName) const;
  int GetResourceGroupReadyResourceCount(const std::string& resourceGroupName) const;
  int64_t GetResourceGroupTotalLength(const std::string& resourceGroupName) const;
  int64_t GetResourceGroupTotalReadyLength(const std::string& resourceGroupName) const;
  float GetResourceGroupProgress(const std::string& resourceGroupName) const;

  // Calls back with the bytes of the address, or with the error. A file on the device ("file:///…") is read during the
  // call; anything else is fetched over frames.
  void LoadBytes(const std::string& fileUri, const LoadBytesCallback& onLoaded) const;

  // Loading

  // True even if the asset's package is not on the device.
  bool HasAsset(const std::string& assetName) const;
  void LoadAsset(const std::string& assetName, const LoadAssetCallbacks& callbacks, int priority = kDefaultPriority,
                 const UserData& userData = {}, AssetType type = {});
  // Gives back the use that a load handed out. The asset stays valid for whoever still holds it.
  void UnloadAsset(const Ref<Asset>& asset);

  // Only before the loading agents are added, that is before the component's `Init`. Until then enciphered
  // packages are read with the transform that the packer applied.
  void SetDecryptResourceCallback(DecryptResourceCallback callback);

  int LoadTotalAgentCount() const;
  int LoadFreeAgentCount() const;
  int LoadWorkingAgentCount() const;
  int LoadWaitingTaskCount() const;
  ResourceLoader& Loader() const { return *m_ResourceLoader; }

  // How long loaded assets and open packages stay in their pools once nobody uses them.
  float AssetAutoReleaseInterval() const;
  void SetAssetAutoReleaseInterval(float seconds);
  int AssetCapacity() const;
  void SetAssetCapacity(int capacity);
  float AssetExpireTime() const;
  void SetAssetExpireTime(float seconds);
  int AssetPriority() const;
  void SetAssetPriority(int priority);
  float ResourceAutoReleaseInterval() const;
  void SetResourceAutoReleaseInterval(float seconds);
  int ResourceCapacity() const;
  void SetResourceCapacity(int capacity);
  float ResourceExpireTime() const;
  void SetResourceExpireTime(float seconds);
  int ResourcePriority() const;
  void SetResourcePriority(int priority);

 private:
  // What an operation throws in the other mode, and once its phase is over.
  struct OperationTexts {
    const char* WrongMode;
    const char* NotNow;
  };

  void RequireMode(velmora::ResourceMode mode, const OperationTexts& texts, bool isAvailable) const;
  // Fetches the lists and reads them in the update after the last has arrived.
  void ReadListsWhenFetched(std::vector<ResourceListKind> kinds, std::function<Action()> read);
  void OnListFetched(const std::string& fileUri, const std::string& bytes, const std::string& errorMessage);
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
  std::map<std::string, ResourceListKind> m_ListsBeingFetched;  // By address.
  std::function<Action()> m_ReadWhenFetched;
  // Reads the lists and gives the call that reports their completion.
  std::function<Action()> m_PendingListRead;
  bool m_UpdateAllowed = false;
  UpdateResourcesCompleteCallback m_UpdateResourcesCompleteCallback;
};

}  // namespace velmora

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/framework/TaskPool.h"
#include "core/resources/ResourceCallbacks.h"
#include "core/resources/loading/LoadResourceTask.h"
#include "core/resources/loading/PooledResources.h"

namespace velmora {

class ObjectPoolManager;
class ResourceStore;

struct ResourceInfo;

// Loads assets out of the packages, dependencies first, and keeps both in pools for the next request.
class ResourceLoader : public Trackable {
 public:
  explicit ResourceLoader(const ResourceStore& store);
  ~ResourceLoader() override;

  // Creates the pools and the agents.
  void Init(ObjectPoolManager& objectPools);
  void Update(float elapseSeconds, float realElapseSeconds);
  void Shutdown();

  void LoadAsset(const std::string& assetName, AssetType type, int priority, const LoadAssetCallbacks& callbacks,
                 const UserData& userData);
  // Loads what a scene is built from. Only the messages differ from those of `LoadAsset`.
  void LoadScene(const std::string& sceneAssetName, int priority, const LoadAssetCallbacks& callbacks,
                 const UserData& userData);
  void UnloadAsset(const Ref<Asset>& asset) { m_AssetPool->Unspawn(asset); }

  // The package of an asset, at once, for a template that names a picture or another template. Nothing tells when the
  // template is done with it, so the package stays open. Empty when the asset is not at hand.
  Ref<AssetPackage> PinPackageOf(std::string_view assetName);

  // Throws once the agents are there, and for a callback that is none.
  void SetDecryptResourceCallback(DecryptResourceCallback callback);

  ObjectPool<AssetObject>& AssetPool() const { return *m_AssetPool; }
  ObjectPool<ResourceObject>& ResourcePool() const { return *m_ResourcePool; }

  int TotalAgentCount() const { return m_TaskPool.TotalAgentCount(); }
  int FreeAgentCount() const { return m_TaskPool.FreeAgentCount(); }
  int WorkingAgentCount() const { return m_TaskPool.WorkingAgentCount(); }
  int WaitingTaskCount() const { return m_TaskPool.WaitingTaskCount(); }

 private:
  class LoadResourceAgent;
  using Tasks = std::vector<Ref<LoadResourceTask>>;

  // What a request that cannot start fails with: its name, and the dependency's name and its own.
  struct RequestTexts {
    const char* NotReady;
    const char* DependencyError;
  };

  void Request(const Ref<LoadResourceTask>& task, const RequestTexts& texts);
  bool CheckAsset(LoadResourceTask& task) const;
  // Appends a task for each dependency, deepest first. Gives the name of one that cannot be loaded.
  std::optional<std::string> PlanDependencies(const Ref<LoadResourceTask>& mainTask, Tasks& plan) const;

  bool NeedsToOpenPackage(const LoadResourceTask& task) const;
  void Load(LoadResourceTask& task);
  Ref<AssetObject> SpawnAsset(const LoadResourceTask& task);
  Ref<ResourceObject> SpawnResource(const ResourceInfo& info);
  Ref<AssetPackage> OpenPackage(const ResourceInfo& info) const;

  void Succeed(LoadResourceTask& task, const Ref<AssetObject>& asset);
  void Fail(LoadResourceTask& task, LoadResourceStatus status, const std::string& errorMessage);
  void End(LoadResourceTask& task);
  void DeliverResults();
  void Deliver(const LoadResourceTask& task);

  const ResourceStore& m_Store;
  TaskPool<LoadResourceTask> m_TaskPool;
  Tasks m_Undelivered;  // The callers' own tasks, in the order of their requests.
  Handle<ObjectPool<AssetObject>> m_AssetPool;
  Handle<ObjectPool<ResourceObject>> m_ResourcePool;
  DecryptResourceCallback m_DecryptResourceCallback;
};

}  // namespace velmora

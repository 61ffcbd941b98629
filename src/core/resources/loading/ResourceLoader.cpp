/*
 * Turns a request for an asset into a tree of tasks, one for the asset and one for each
 * dependency, and runs them on a few agents. A request is checked and planned whole before
 * anything is queued. Each dependency hands its pooled asset to its main task, which loads once it
 * holds them all; a failure climbs the same links. Finished requests wait in m_Undelivered until
 * Update hands them to their callbacks. Init comes before loading, which needs its pools and
 * agents.
 */
#include "core/resources/loading/ResourceLoader.h"

#include "base/Files.h"
#include "base/Log.h"
#include "core/framework/ObjectPoolComponent.h"
#include "core/resources/lists/ResourceStore.h"
#include "engine/assets/AssetPackage.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

using enum LoadResourceStatus;

constexpr int kLoadResourceAgentCount = 3;
constexpr ObjectPoolOptions kAssetPoolOptions{.AutoReleaseInterval = 40, .Capacity = 128, .ExpireTime = 60};
constexpr ObjectPoolOptions kResourcePoolOptions{.AutoReleaseInterval = 120, .Capacity = 64, .ExpireTime = 90};

struct LoadError : std::runtime_error {
  LoadError(LoadResourceStatus status, const std::string& message) : std::runtime_error(message), Status(status) {}

  LoadResourceStatus Status;
};

// For "ui/icons/coin" the message names "coin". A name without a slash is given whole, since rfind
// then yields npos and adding 1 wraps to 0.
LoadError MissingChildError(const std::string& assetName) {
  const std::string childName = assetName.substr(assetName.rfind('/') + 1);
  return {ChildAssetError, Format("Can not load asset '{0}' from asset bundle which is not exist.", childName)};
}

Ref<LoadResourceTask> NewTask(const std::string& assetName, int priority, const LoadAssetCallbacks& callbacks = {},
                              const UserData& userData = {}) {
  const auto task = MakeRef<LoadResourceTask>();
  task->AssetName = assetName;
  task->Priority = priority;
  task->Callbacks = callbacks;
  task->UserData = userData;
  return task;
}

// Compares names up the MainTask chain. When A needs B and B needs A, the second A finds the first
// two links up; without this PlanDependencies would recurse forever.
bool IsOwnAncestor(const LoadResourceTask& task) {
  for (Ref<LoadResourceTask> above = task.MainTask; above; above = above->MainTask) {
    if (above->AssetName == task.AssetName) return true;
  }
  return false;
}

}  // namespace

// An asset of an open package is loaded at once. Opening a package is the costly step and takes the agent a frame, so
// that a burst of requests is spread out.
class ResourceLoader::LoadResourceAgent final : public ITaskAgent<LoadResourceTask> {
 public:
  explicit LoadResourceAgent(ResourceLoader& loader) : m_Loader(loader) {}

  Ref<LoadResourceTask> Task() const override { return m_Task; }

  void Start(const Ref<LoadResourceTask>& task) override {
    m_Task = task;
    task->StartTime = Time::UnscaledNow();
    // A dependency may have failed the task before it starts. Otherwise it loads here only with
    // every dependency in hand and its package open; the rest is left to Update.
    if (task->Done || task->IsWaitingForDependencies() || m_Loader.NeedsToOpenPackage(*task)) return;
    m_Loader.Load(*task);
  }

  void Update(float, float) override {
    // A task failed by a dependency has lost its DependencyAssets but not their names, so it still
    // counts as waiting and is not loaded.
    if (!m_Task->IsWaitingForDependencies()) m_Loader.Load(*m_Task);
  }

  void Reset() override { m_Task = nullptr; }

 private:
  ResourceLoader& m_Loader;
  Ref<LoadResourceTask> m_Task;
};

namespace {

// The packer enciphers with the same transform, keyed by the package's hash code.
std::string DefaultDecryptResource(const std::string&, const std::string&, int loadType, int, int hashCode, bool,
                                   std::string bytes) {
  return TransformResource(std::move(bytes), static_cast<LoadType>(loadType), hashCode);
}

}  // namespace

ResourceLoader::ResourceLoader(const ResourceStore& store)
    : m_Store(store), m_DecryptResourceCallback(&DefaultDecryptResource) {}

ResourceLoader::~ResourceLoader() = default;

void ResourceLoader::Init(ObjectPoolManager& objectPools) {
  m_AssetPool = objectPools.CreateMultiSpawnObjectPool<AssetObject>("Asset Pool", kAssetPoolOptions);
  m_ResourcePool = objectPools.CreateMultiSpawnObjectPool<ResourceObject>("Resource Pool", kResourcePoolOptions);
  for (int i = 0; i < kLoadResourceAgentCount; ++i) m_TaskPool.AddAgent(MakeRef<LoadResourceAgent>(*this));
}

void ResourceLoader::SetDecryptResourceCallback(DecryptResourceCallback callback) {
  if (!callback) throw ClientCoreException("Decrypt resource callback is invalid.");
  if (TotalAgentCount() > 0) {
    throw ClientCoreException("You must set decrypt resource callback before add load resource agent helper.");
  }
  m_DecryptResourceCallback = std::move(callback);
}

void ResourceLoader::Update(float elapseSeconds, float realElapseSeconds) {
  m_TaskPool.Update(elapseSeconds, realElapseSeconds);
  DeliverResults();
}

void ResourceLoader::Shutdown() {
  m_TaskPool.Shutdown();
  // Requests still in the list end without a callback.
  m_Undelivered.clear();
}

void ResourceLoader::LoadAsset(const std::string& assetName, AssetType type, int priority,
                               const LoadAssetCallbacks& callbacks, const UserData& userData) {
  const auto task = NewTask(assetName, priority, callbacks, userData);
  task->Type = type;
  Request(task, {"Can not load asset '{0}'.", "Can not load dependency asset '{0}' when load asset '{1}'."});
}

void ResourceLoader::LoadScene(const std::string& sceneAssetName, int priority, const LoadAssetCallbacks& callbacks,
                               const UserData& userData) {
  Request(NewTask(sceneAssetName, priority, callbacks, userData),
          {"Can not load scene '{0}'.", "Can not load dependency asset '{0}' when load scene '{1}'."});
}

void ResourceLoader::Request(const Ref<LoadResourceTask>& task, const RequestTexts& texts) {
  Tasks plan;
  if (!CheckAsset(*task)) {
    Fail(*task, NotReady, Format(texts.NotReady, task->AssetName));
  } else if (const auto missing = PlanDependencies(task, plan)) {
    Fail(*task, DependencyError, Format(texts.DependencyError, *missing, task->AssetName));
  }
  // A task that is done by now has failed its checks. Its callback runs before the request
  // returns, ahead of earlier requests still under way, and its plan is dropped.
  if (task->Done) {
    Deliver(*task);
    return;
  }
  // Dependencies start before whatever waits for them, so the agents cannot all be left waiting.
  for (const auto& dependency : plan) m_TaskPool.AddTask(dependency);
  m_TaskPool.AddTask(task);
  m_Undelivered.push_back(task);
}

bool ResourceLoader::CheckAsset(LoadResourceTask& task) const {
  const AssetInfo* asset = m_Store.Catalogue.FindAsset(task.AssetName);
  if (!asset) {
    Log::Error("CheckAsset {0} failed - Null assetInfo", task.AssetName);
    return false;
  }
  const ResourceInfo* resource = m_Store.Catalogue.FindResource(asset->Resource);
  if (!resource) {
    Log::Error("CheckAsset {0} failed - Null resourceInfo of {1}", task.AssetName, asset->Resource.FullName());
    return false;
  }
  if (task.AssetName.ends_with('/')) {
    Log::Error("CheckAsset {0} failed - Invalid childNamePosition {1} of {2}", task.AssetName,
               task.AssetName.size() - 1, asset->Resource.FullName());
    return false;
  }
  task.Resource = *resource;
  task.DependencyAssetNames = asset->DependencyAssetNames;
  return true;
}

// Appends each dependency after its own: if A needs B and B needs C, the plan for A is C, B. An
// asset needed along two paths gets two tasks. On failure the name returned is that of a direct
// dependency of mainTask, however deep the cause, and the plan is left half filled.
std::optional<std::string> ResourceLoader::PlanDependencies(const Ref<LoadResourceTask>& mainTask, Tasks& plan) const {
  for (const std::string& name : mainTask->DependencyAssetNames) {
    const auto task = NewTask(name, mainTask->Priority);
    task->MainTask = mainTask;
    if (IsOwnAncestor(*task) || !CheckAsset(*task)) {
      Log::Error("Can not load asset '{0}'.", name);
      return name;
    }
    if (const auto missing = PlanDependencies(task, plan)) {
      Log::Error("Can not load dependency asset '{0}' when load dependency asset '{1}'.", *missing, name);
      return name;
    }
    plan.push_back(task);
  }
  return std::nullopt;
}

bool ResourceLoader::NeedsToOpenPackage(const LoadResourceTask& task) const {
  return !m_ResourcePool->CanSpawn(task.Resource.Name.FullName());
}

void ResourceLoader::Load(LoadResourceTask& task) {
  Ref<AssetObject> asset;
  try {
    asset = SpawnAsset(task);
  } catch (const LoadError& error) {
    Fail(task, error.Status, error.what());
    return;
  }
  Succeed(task, asset);
}

// Returns the asset with one use taken for the task, whether it was pooled or is loaded now.
Ref<AssetObject> ResourceLoader::SpawnAsset(const LoadResourceTask& task) {
  Ref<AssetObject> object = m_AssetPool->Spawn(task.AssetName);
  if (!object) {
    const Ref<ResourceObject> resource = SpawnResource(task.Resource);
    const Ref<Asset> asset = resource->Package->Load(task.AssetName);
    if (!asset) {
      // No AssetObject has taken over the use of the package yet, so it is given back here.
      m_ResourcePool->Unspawn(resource);
      throw MissingChildError(task.AssetName);
    }
    // The new object keeps the use of the package until it is released, and counts itself as a
    // dependent of each dependency. That count holds them in the pool once End gives back the
    // task's own uses.
    object = MakeRef<AssetObject>(task.AssetName, asset, task.DependencyAssets, resource, m_ResourcePool);
    m_AssetPool->Register(object, true);
  }
  // The pool is asked by name alone, so an asset loaded for another type can turn up here. The
  // caller is told the same as for a missing one.
  if (!task.Type.Accepts(*object->Target)) {
    m_AssetPool->Unspawn(object);
    throw MissingChildError(task.AssetName);
  }
  return object;
}

Ref<ResourceObject> ResourceLoader::SpawnResource(const ResourceInfo& info) {
  Ref<ResourceObject> resource = m_ResourcePool->Spawn(info.Name.FullName());
  if (!resource) {
    resource = MakeRef<ResourceObject>(info.Name.FullName(), OpenPackage(info));
    m_ResourcePool->Register(resource, true);
  }
  return resource;
}

Ref<AssetPackage> ResourceLoader::OpenPackage(const ResourceInfo& info) const {
  const std::string path = m_Store.PackagePath(info.Name, info.StorageInReadOnly);
  if (info.Type == LoadType::LoadFromFile) {
    if (auto package = AssetPackage::FromFile(path)) return package;
    throw LoadError(NotExist,
                    Format("Can not load asset bundle from file '{0}' which is not a valid asset bundle.", path));
  }
  auto bytes = ReadFile(path);
  if (!bytes) {
    throw LoadError(NotExist, Format("Can not load asset bundle '{0}' with error message '{1}'.", path,
                                     "The file can not be read."));
  }
  if (info.Type == LoadType::LoadFromMemoryAndQuickDecrypt || info.Type == LoadType::LoadFromMemoryAndDecrypt) {
    bytes = m_DecryptResourceCallback(info.Name.Name, info.Name.Variant, static_cast<int>(info.Type), info.Length,
                                      info.HashCode, info.StorageInReadOnly, std::move(*bytes));
  }
  if (auto package = AssetPackage::FromBytes(std::move(*bytes))) return package;
  throw LoadError(NotExist, "Can not load asset bundle from memory which is not a valid asset bundle.");
}

Ref<AssetPackage> ResourceLoader::PinPackageOf(std::string_view assetName) {
  const AssetInfo* asset = m_Store.Catalogue.FindAsset(std::string(assetName));
  const ResourceInfo* info = asset ? m_Store.Catalogue.FindResource(asset->Resource) : nullptr;
  if (!info) return nullptr;
  try {
    const Ref<ResourceObject> resource = SpawnResource(*info);
    // SpawnResource has just taken a use. The first call keeps it as the pin; a later one finds
    // IsPinned set and returns its extra use, so three calls leave one use held, not three.
    if (std::exchange(resource->IsPinned, true)) m_ResourcePool->Unspawn(resource);
    return resource->Package;
  } catch (const LoadError& error) {
    Log::Error("{0}", error.what());
    return nullptr;
  }
}

void ResourceLoader::Succeed(LoadResourceTask& task, const Ref<AssetObject>& asset) {
  End(task);
  if (!task.MainTask) {
    task.Result = asset;
  } else if (LoadResourceTask& main = *task.MainTask; main.Done) {
    // The main task has failed meanwhile, through another dependency, and will not take this use.
    m_AssetPool->Unspawn(asset);
  } else {
    // This may be the last one missing, after which the main task can load. With two dependencies
    // the callback reports 1 of 2, then 2 of 2.
    main.DependencyAssets.push_back(asset);
    CallGuarded([&] {
      main.Callbacks.DependencyAsset(main.AssetName, task.AssetName, static_cast<int>(main.DependencyAssets.size()),
                                     static_cast<int>(main.DependencyAssetNames.size()), main.UserData);
    });
  }
}

void ResourceLoader::Fail(LoadResourceTask& task, LoadResourceStatus status, const std::string& errorMessage) {
  // The first failure stands: when two dependencies fail, the second finds the main task done and
  // stops there.
  if (task.Done) return;
  End(task);
  task.Status = status;
  task.ErrorMessage = errorMessage;
  if (!task.MainTask) return;
  // Climbs to the caller's task. If C fails under B under A, both B and A end with
  // DependencyError, and A's message wraps B's, which wraps C's.
  Fail(*task.MainTask, DependencyError,
       Format("Can not load dependency asset '{0}', internal status '{1}', internal error message '{2}'.",
              task.AssetName, status, errorMessage));
}

void ResourceLoader::End(LoadResourceTask& task) {
  task.Done = true;
  for (const Ref<AssetObject>& dependency : std::exchange(task.DependencyAssets, {})) m_AssetPool->Unspawn(dependency);
}

// A result waits for every earlier request of the same priority: lists are filled in the order of their loads.
void ResourceLoader::DeliverResults() {
  Tasks ready;
  std::set<int> heldBack;
  // Taking the list out first lets a callback make new requests: they are appended to the member,
  // behind those held back, and wait for a later update.
  for (Ref<LoadResourceTask>& task : std::exchange(m_Undelivered, {})) {
    // With requests of priority 0 done, 0 unfinished, 0 done and 5 done, the first and the last
    // are ready, and the third is held behind the second.
    if (!task->Done) heldBack.insert(task->Priority);
    (heldBack.contains(task->Priority) ? m_Undelivered : ready).push_back(std::move(task));
  }
  std::ranges::stable_sort(ready, std::greater(), [](const auto& task) { return task->Priority; });
  for (const Ref<LoadResourceTask>& task : ready) CallGuarded([&] { Deliver(*task); });
}

void ResourceLoader::Deliver(const LoadResourceTask& task) {
  const LoadAssetCallbacks& callbacks = task.Callbacks;
  if (!task.Result) {
    if (!callbacks.Failure) Log::Error("{0}", task.ErrorMessage);
    callbacks.Failure(task.AssetName, task.Status, task.ErrorMessage, task.UserData);
  } else if (!callbacks.Success) {
    // Nobody would take the asset and unload it later, so its use is given back.
    m_AssetPool->Unspawn(task.Result);
  } else {
    // A reference of its own, since a release of the pooled object clears Target.
    const Ref<Asset> asset = task.Result->Target;
    callbacks.Update(task.AssetName, 1, task.UserData);
    // The use is now the caller's, to be given back through UnloadAsset. The time runs from when
    // an agent took the task, so waiting in the queue before that is left out.
    callbacks.Success(task.AssetName, asset, static_cast<float>(Time::UnscaledNow() - task.StartTime), task.UserData);
  }
}

}  // namespace velmora

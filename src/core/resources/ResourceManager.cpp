/*
 * Takes the game from a chosen resource mode to loadable assets. A package build reads one list;
 * an updatable one handles the version list, compares three lists and downloads the updates found.
 * A request for lists only stores how to read them: `Update` later reads them, reports completion,
 * drives the downloads and runs the loader, in that order. The loader, version processor, checker
 * and updater share one store. `m_ListsRequested` and the existence of the processor or updater
 * decide which calls are accepted.
 */
#include "core/resources/ResourceManager.h"

#include "base/Files.h"
#include "base/Log.h"
#include "core/framework/GameCore.h"
#include "core/framework/ObjectPoolComponent.h"
#include "core/framework/PathUtility.h"
#include "core/framework/RoutineRunner.h"
#include "core/resources/download/DownloadComponent.h"
#include "core/resources/lists/ResourceStore.h"
#include "core/resources/loading/ResourceLoader.h"
#include "core/resources/update/ResourceChecker.h"
#include "core/resources/update/ResourceUpdater.h"
#include "core/resources/update/VersionListProcessor.h"
#include "engine/net/HttpRequest.h"

namespace velmora {
namespace {

void Require(bool condition, const char* message) {
  if (!condition) throw ClientCoreException(message);
}

// Both parameters are copies in the coroutine's frame, because the caller's strings may be gone
// when the request ends. `isDone` refers to `request` in the same frame.
Routine FetchBytes(std::string fileUri, LoadBytesCallback onLoaded) {
  const Ref<HttpRequest> request = HttpRequest::Get(fileUri);
  request->Send();
  const auto isDone = [&request] { return request->IsDone(); };
  co_await Until(isDone);
  onLoaded(fileUri, request->Body(), request->Error());
}

}  // namespace

// `m_Store` is declared ahead of the loader in the class, so it is built first and destroyed last.
// Swapping the members would dereference a null pointer here.
ResourceManager::ResourceManager()
    : m_Store(std::make_unique<ResourceStore>()), m_ResourceLoader(std::make_unique<ResourceLoader>(*m_Store)) {}

// Defaulted here because the header only declares the owned classes, and `unique_ptr` needs them
// complete to delete them.
ResourceManager::~ResourceManager() = default;

// Reading the lists can end in a callback that calls `UpdateResources`. As the lists come first,
// the downloads then begin in the same update.
void ResourceManager::Update(float elapseSeconds, float realElapseSeconds) {
  if (m_PendingListRead) ReadPendingLists();
  if (m_ResourceUpdater && m_UpdateAllowed) UpdatePackages();
  m_ResourceLoader->Update(elapseSeconds, realElapseSeconds);
}

// A fetch still under way is dealt with by emptying `m_ListsBeingFetched`: `OnListFetched` then
// finds no entry for its address and ignores the result.
void ResourceManager::Shutdown() {
  m_PendingListRead = nullptr;
  m_ReadWhenFetched = nullptr;
  m_ListsBeingFetched.clear();
  m_Store->FetchedLists.clear();
  m_VersionListProcessor.reset();
  m_ResourceUpdater.reset();
  m_ResourceLoader->Shutdown();
  m_Store->Catalogue.Clear();
  m_Store->ReadWriteResourceInfos.clear();
}

const std::string& ResourceManager::ReadOnlyPath() const { return m_Store->ReadOnlyPath; }
const std::string& ResourceManager::ReadWritePath() const { return m_Store->ReadWritePath; }
const std::string& ResourceManager::UpdatePrefixUri() const { return m_Store->UpdatePrefixUri; }
void ResourceManager::SetUpdatePrefixUri(std::string uri) { m_Store->UpdatePrefixUri = std::move(uri); }
const ResourceCatalogue& ResourceManager::Catalogue() const { return m_Store->Catalogue; }
int ResourceManager::AssetCount() const { return m_Store->Catalogue.AssetCount(); }
int ResourceManager::ResourceCount() const { return m_Store->Catalogue.ResourceCount(); }
int ResourceManager::ResourceGroupCount() const { return m_Store->Catalogue.ResourceGroupCount(); }

bool ResourceManager::GetResourceGroupReady(const std::string& resourceGroupName) const {
  return m_Store->Catalogue.GetGroup(resourceGroupName).Ready();
}
int ResourceManager::GetResourceGroupResourceCount(const std::string& resourceGroupName) const {
  return m_Store->Catalogue.GetGroup(resourceGroupName).ResourceCount;
}
int ResourceManager::GetResourceGroupReadyResourceCount(const std::string& resourceGroupName) const {
  return m_Store->Catalogue.GetGroup(resourceGroupName).ReadyResourceCount;
}
int64_t ResourceManager::GetResourceGroupTotalLength(const std::string& resourceGroupName) const {
  return m_Store->Catalogue.GetGroup(resourceGroupName).TotalLength;
}
int64_t ResourceManager::GetResourceGroupTotalReadyLength(const std::string& resourceGroupName) const {
  return m_Store->Catalogue.GetGroup(resourceGroupName).TotalReadyLength;
}
float ResourceManager::GetResourceGroupProgress(const std::string& resourceGroupName) const {
  return m_Store->Catalogue.GetGroup(resourceGroupName).Progress();
}

void ResourceManager::LoadBytes(const std::string& fileUri, const LoadBytesCallback& onLoaded) const {
  constexpr std::string_view kLocal = "file:///";
  if (!fileUri.starts_with(kLocal)) {
    RoutineRunner::Instance().Start(FetchBytes(fileUri, onLoaded));
    return;
  }
  const std::string path = fileUri.substr(kLocal.size() - 1);
  const auto bytes = ReadFile(path);
  // An empty file and an unreadable one both give empty bytes; only the error text tells them
  // apart.
  onLoaded(fileUri, bytes.value_or(""), bytes ? "" : Format("Can not read '{0}'.", path));
}

void ResourceManager::SetReadOnlyPath(std::string path) {
  Require(!path.empty(), "Readonly path is invalid.");
  m_Store->ReadOnlyPath = std::move(path);
}

void ResourceManager::SetReadWritePath(std::string path) {
  Require(!path.empty(), "Read-write path is invalid.");
  m_Store->ReadWritePath = std::move(path);
}

// For Updatable this also creates the version processor, whose existence opens `CheckVersionList`
// and `UpdateVersionList` until `CompareLists` drops it.
void ResourceManager::SetResourceMode(velmora::ResourceMode mode) {
  Require(mode != velmora::ResourceMode::Unspecified, "Resource mode is invalid.");
  Require(m_ResourceMode == velmora::ResourceMode::Unspecified, "You can not change resource mode at this time.");
  m_ResourceMode = mode;
  if (mode == velmora::ResourceMode::Updatable) {
    m_VersionListProcessor = std::make_unique<VersionListProcessor>(*m_Store, GameCore::Download());
  }
}

// The lists are compared by variant in a later update, so the variant is frozen from the request
// on.
void ResourceManager::SetCurrentVariant(std::string variant) {
  Require(!m_ListsRequested, "You can net set current variant at this time.");
  m_CurrentVariant = std::move(variant);
}

// The first check that fails chooses the message: no mode set, then the wrong mode, then a phase
// that is not open.
void ResourceManager::RequireMode(velmora::ResourceMode mode, const OperationTexts& texts, bool isAvailable) const {
  Require(m_ResourceMode != velmora::ResourceMode::Unspecified, "You must set resource mode first.");
  Require(m_ResourceMode == mode, texts.WrongMode);
  Require(isAvailable, texts.NotNow);
}

void ResourceManager::InitResources(InitResourcesCompleteCallback onComplete) {
  Require(static_cast<bool>(onComplete), "Init resources complete callback is invalid.");
  RequireMode(
      velmora::ResourceMode::Package,
      {"You can not use InitResources without package resource mode.", "You can not use InitResources at this time."},
      !m_ListsRequested);
  // The callback is returned, not called, so that `ReadPendingLists` can run it once the fetched
  // bytes are dropped.
  ReadListsWhenFetched({ResourceListKind::Package}, [this, onComplete] {
    ReadPackageList();
    return onComplete;
  });
}

CheckVersionListResult ResourceManager::CheckVersionList(int latestInternalResourceVersion) const {
  RequireMode(velmora::ResourceMode::Updatable,
              {"You can not use CheckVersionList without updatable resource mode.",
               "You can not use CheckVersionList at this time."},
              m_VersionListProcessor != nullptr);
  return m_VersionListProcessor->CheckVersionList(latestInternalResourceVersion);
}

void ResourceManager::UpdateVersionList(const VersionListDigest& digest, UpdateVersionListCallbacks callbacks) {
  Require(static_cast<bool>(callbacks.Success), "Update version list success callback is invalid.");
  RequireMode(velmora::ResourceMode::Updatable,
              {"You can not use UpdateVersionList without updatable resource mode.",
               "You can not use UpdateVersionList at this time."},
              m_VersionListProcessor != nullptr);
  m_VersionListProcessor->UpdateVersionList(digest, std::move(callbacks));
}

void ResourceManager::CheckResources(CheckResourcesCompleteCallback onComplete) {
  Require(static_cast<bool>(onComplete), "Check resources complete callback is invalid.");
  RequireMode(velmora::ResourceMode::Updatable,
              {"You can not use CheckResources without updatable resource mode.",
               "You can not use CheckResources at this time."},
              !m_ListsRequested);
  // Must come before the fetch, because the read-write list is among the three that are then read.
  m_Store->RecoverReadWriteList();
  ReadListsWhenFetched(
      {ResourceListKind::Version, ResourceListKind::ReadOnly, ResourceListKind::ReadWrite},
      [this, onComplete] { return Action(kUnowned, [onComplete, result = CompareLists()] { onComplete(result); }); });
}

// The two checks tell three situations apart. With neither object, the update is over or nothing
// needed one: `NotNow`. With the processor alone, the comparison is still to come: the second
// message. With an updater the call goes through.
void ResourceManager::UpdateResources(UpdateResourcesCompleteCallback onComplete) {
  Require(static_cast<bool>(onComplete), "Update resources complete callback is invalid.");
  RequireMode(velmora::ResourceMode::Updatable,
              {"You can not use UpdateResources without updatable resource mode.",
               "You can not use UpdateResources at this time."},
              m_ResourceUpdater || m_VersionListProcessor);
  Require(m_ResourceUpdater != nullptr, "You must check resources complete first.");
  m_UpdateResourcesCompleteCallback = std::move(onComplete);
  m_UpdateAllowed = true;
}

int ResourceManager::UpdateWaitingCount() const {
  return m_ResourceUpdater ? m_ResourceUpdater->UpdateWaitingCount() : 0;
}

int ResourceManager::UpdatingCount() const { return m_ResourceUpdater ? m_ResourceUpdater->UpdatingCount() : 0; }

// The reader and the whole map are set before the first `LoadBytes`, because a local file calls
// `OnListFetched` at once. A half-filled map could run empty early and start the reading without
// the other lists.
void ResourceManager::ReadListsWhenFetched(std::vector<ResourceListKind> kinds, std::function<Action()> read) {
  // Nothing sets this back, so `InitResources`, `CheckResources` and `SetCurrentVariant` are
  // refused from here on, even after a list failure.
  m_ListsRequested = true;
  m_ReadWhenFetched = std::move(read);
  for (const ResourceListKind kind : kinds)
    m_ListsBeingFetched.emplace(Utility::Path::GetRemotePath({m_Store->ListPath(kind)}), kind);
  // A copy, since a list on the device arrives during the call.
  for (const auto& [uri, kind] : std::map(m_ListsBeingFetched)) LoadBytes(uri, {this, &ResourceManager::OnListFetched});
}

// `extract` removes the entry, so an address counts once and an unknown one is ignored. With three
// lists the map shrinks from 3 to 0, and the third arrival releases the reader. A failed fetch
// counts too, leaving `nullopt` and not an empty list.
void ResourceManager::OnListFetched(const std::string& fileUri, const std::string& bytes,
                                    const std::string& errorMessage) {
  const auto kind = m_ListsBeingFetched.extract(fileUri);
  if (!kind) return;
  m_Store->FetchedLists[kind.mapped()] = errorMessage.empty() ? std::optional(bytes) : std::nullopt;
  // Only handed to `Update`, since the last list may arrive inside the caller's own
  // `InitResources` or `CheckResources`, where completion must not be reported yet.
  if (m_ListsBeingFetched.empty()) m_PendingListRead = std::exchange(m_ReadWhenFetched, nullptr);
}

// The reader leaves its member before it runs, so it runs once even if it throws. Exceptions other
// than `ClientCoreException` pass through.
void ResourceManager::ReadPendingLists() {
  Action complete;
  try {
    complete = std::exchange(m_PendingListRead, nullptr)();
  } catch (const ClientCoreException& error) {
    Log::Error("{0}", error.what());
    ResourceListFailure.Invoke();
  }
  m_Store->FetchedLists.clear();
  // Outside the `try`, so that an exception from the caller's callback is not reported as a list
  // failure.
  complete();
}

void ResourceManager::ReadPackageList() {
  const ResourceList list = m_Store->ReadList(ResourceListKind::Package);
  m_Store->Catalogue.Describe(list);
  for (const ResourceRecord& record : list.Resources) m_Store->Catalogue.AddResourceInfo(record, true);
}

CheckResourcesResult ResourceManager::CompareLists() {
  const ResourceChecker::Result check = ResourceChecker(*m_Store, m_CurrentVariant).CheckResources();
  m_VersionListProcessor.reset();

  // Updates with lengths 300 and 500 and zip lengths 100 and 200 give a count of 2 and totals of
  // 800 and 300.
  CheckResourcesResult result{!check.Updates.empty(), check.RemovedCount, static_cast<int>(check.Updates.size())};
  for (const ResourceRecord& update : check.Updates) {
    result.UpdateTotalLength += update.Length;
    result.UpdateTotalZipLength += update.ZipLength;
  }
  // Without updates there is no updater, and a later `UpdateResources` throws. The retry count is
  // copied here, so changing `UpdateRetryCount` afterwards does not affect this update.
  if (result.NeedUpdateResources) {
    m_ResourceUpdater = std::make_unique<ResourceUpdater>(*m_Store, GameCore::Download(), check.Updates);
    m_ResourceUpdater->RetryCount = UpdateRetryCount;
  }
  return result;
}

void ResourceManager::UpdatePackages() {
  const ResourceUpdater::State state = m_ResourceUpdater->Update();
  if (state == ResourceUpdater::State::Running) return;
  // Dropped before the callback runs, which therefore finds both counts at 0. From here
  // `UpdateResources` is refused, after a failure as well as a success.
  m_ResourceUpdater.reset();
  std::exchange(m_UpdateResourcesCompleteCallback, nullptr)(state == ResourceUpdater::State::Succeeded);
}

bool ResourceManager::HasAsset(const std::string& assetName) const {
  Require(!assetName.empty(), "Asset name is invalid.");
  return m_Store->Catalogue.FindAsset(assetName) != nullptr;
}

void ResourceManager::LoadAsset(const std::string& assetName, const LoadAssetCallbacks& callbacks, int priority,
                                const UserData& userData, AssetType type) {
  Require(!assetName.empty(), "Asset name is invalid.");
  Require(static_cast<bool>(callbacks.Success), "Load asset success callback is invalid.");
  m_ResourceLoader->LoadAsset(assetName, type, priority, callbacks, userData);
}

void ResourceManager::UnloadAsset(const Ref<Asset>& asset) {
  Require(static_cast<bool>(asset), "Asset is invalid.");
  m_ResourceLoader->UnloadAsset(asset);
}

void ResourceManager::SetDecryptResourceCallback(DecryptResourceCallback callback) {
  m_ResourceLoader->SetDecryptResourceCallback(std::move(callback));
}

int ResourceManager::LoadTotalAgentCount() const { return m_ResourceLoader->TotalAgentCount(); }
int ResourceManager::LoadFreeAgentCount() const { return m_ResourceLoader->FreeAgentCount(); }
int ResourceManager::LoadWorkingAgentCount() const { return m_ResourceLoader->WorkingAgentCount(); }
int ResourceManager::LoadWaitingTaskCount() const { return m_ResourceLoader->WaitingTaskCount(); }

// The pools hold these settings themselves. Assets and packages have separate pools, so a limit
// meant for both has to be set on each.
float ResourceManager::AssetAutoReleaseInterval() const { return Loader().AssetPool().AutoReleaseInterval(); }
void ResourceManager::SetAssetAutoReleaseInterval(float seconds) {
  Loader().AssetPool().SetAutoReleaseInterval(seconds);
}
int ResourceManager::AssetCapacity() const { return Loader().AssetPool().Capacity(); }
void ResourceManager::SetAssetCapacity(int capacity) { Loader().AssetPool().SetCapacity(capacity); }
float ResourceManager::AssetExpireTime() const { return Loader().AssetPool().ExpireTime(); }
void ResourceManager::SetAssetExpireTime(float seconds) { Loader().AssetPool().SetExpireTime(seconds); }
int ResourceManager::AssetPriority() const { return Loader().AssetPool().Priority(); }
void ResourceManager::SetAssetPriority(int priority) { Loader().AssetPool().SetPriority(priority); }
float ResourceManager::ResourceAutoReleaseInterval() const { return Loader().ResourcePool().AutoReleaseInterval(); }
void ResourceManager::SetResourceAutoReleaseInterval(float seconds) {
  Loader().ResourcePool().SetAutoReleaseInterval(seconds);
}
int ResourceManager::ResourceCapacity() const { return Loader().ResourcePool().Capacity(); }
void ResourceManager::SetResourceCapacity(int capacity) { Loader().ResourcePool().SetCapacity(capacity); }
float ResourceManager::ResourceExpireTime() const { return Loader().ResourcePool().ExpireTime(); }
void ResourceManager::SetResourceExpireTime(float seconds) { Loader().ResourcePool().SetExpireTime(seconds); }
int ResourceManager::ResourcePriority() const { return Loader().ResourcePool().Priority(); }
void ResourceManager::SetResourcePriority(int priority) { Loader().ResourcePool().SetPriority(priority); }

}  // namespace velmora

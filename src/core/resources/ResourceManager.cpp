#include "core/resources/ResourceManager.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/framework/GameCore.h"
#include "core/resources/lists/ResourceStore.h"
#include "core/resources/loading/ResourceLoader.h"
#include "core/resources/update/ResourceChecker.h"
#include "core/resources/update/ResourceUpdater.h"
#include "core/resources/update/VersionListProcessor.h"
#include "core/services/download/DownloadComponent.h"

namespace velmora {
namespace {

void Require(bool condition, const char* message) {
  if (!condition) throw ClientCoreException(message);
}

}  // namespace

ResourceManager::ResourceManager()
    : m_Store(std::make_unique<ResourceStore>()), m_ResourceLoader(std::make_unique<ResourceLoader>(*m_Store)) {}

ResourceManager::~ResourceManager() = default;

void ResourceManager::Update(float elapseSeconds, float realElapseSeconds) {
  if (m_PendingListRead) ReadPendingLists();
  if (m_ResourceUpdater && m_UpdateAllowed) UpdatePackages();
  m_ResourceLoader->Update(elapseSeconds, realElapseSeconds);
}

void ResourceManager::Shutdown() {
  m_PendingListRead = nullptr;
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

void ResourceManager::SetReadOnlyPath(std::string path) {
  Require(!path.empty(), "Readonly path is invalid.");
  m_Store->ReadOnlyPath = std::move(path);
}

void ResourceManager::SetReadWritePath(std::string path) {
  Require(!path.empty(), "Read-write path is invalid.");
  m_Store->ReadWritePath = std::move(path);
}

void ResourceManager::SetResourceMode(velmora::ResourceMode mode) {
  Require(mode != velmora::ResourceMode::Unspecified, "Resource mode is invalid.");
  Require(m_ResourceMode == velmora::ResourceMode::Unspecified, "You can not change resource mode at this time.");
  m_ResourceMode = mode;
  if (mode == velmora::ResourceMode::Updatable) {
    m_VersionListProcessor = std::make_unique<VersionListProcessor>(*m_Store, GameCore::Download());
  }
}

void ResourceManager::SetCurrentVariant(std::string variant) {
  Require(!m_ListsRequested, "You can net set current variant at this time.");
  m_CurrentVariant = std::move(variant);
}

void ResourceManager::RequireMode(velmora::ResourceMode mode, const char* operation, bool isAvailable) const {
  Require(m_ResourceMode != velmora::ResourceMode::Unspecified, "You must set resource mode first.");
  if (m_ResourceMode != mode) {
    throw ClientCoreException(
        Format("You can not use {0} without {1} resource mode.", operation, ToLower(EnumName(mode))));
  }
  if (!isAvailable) throw ClientCoreException(Format("You can not use {0} at this time.", operation));
}

void ResourceManager::InitResources(InitResourcesCompleteCallback onComplete) {
  Require(static_cast<bool>(onComplete), "Init resources complete callback is invalid.");
  RequireMode(velmora::ResourceMode::Package, "InitResources", !m_ListsRequested);
  ReadListsInNextUpdate([this, onComplete] {
    ReadPackageList();
    return onComplete;
  });
}

CheckVersionListResult ResourceManager::CheckVersionList(int latestInternalResourceVersion) const {
  RequireMode(velmora::ResourceMode::Updatable, "CheckVersionList", m_VersionListProcessor != nullptr);
  return m_VersionListProcessor->CheckVersionList(latestInternalResourceVersion);
}

void ResourceManager::UpdateVersionList(const VersionListDigest& digest, UpdateVersionListCallbacks callbacks) {
  Require(static_cast<bool>(callbacks.Success), "Update version list success callback is invalid.");
  RequireMode(velmora::ResourceMode::Updatable, "UpdateVersionList", m_VersionListProcessor != nullptr);
  m_VersionListProcessor->UpdateVersionList(digest, std::move(callbacks));
}

void ResourceManager::CheckResources(CheckResourcesCompleteCallback onComplete) {
  Require(static_cast<bool>(onComplete), "Check resources complete callback is invalid.");
  RequireMode(velmora::ResourceMode::Updatable, "CheckResources", !m_ListsRequested);
  ReadListsInNextUpdate(
      [this, onComplete] { return Action(kUnowned, [onComplete, result = CompareLists()] { onComplete(result); }); });
}

void ResourceManager::UpdateResources(UpdateResourcesCompleteCallback onComplete) {
  Require(static_cast<bool>(onComplete), "Update resources complete callback is invalid.");
  RequireMode(velmora::ResourceMode::Updatable, "UpdateResources", m_ResourceUpdater || m_VersionListProcessor);
  Require(m_ResourceUpdater != nullptr, "You must check resources complete first.");
  m_UpdateResourcesCompleteCallback = std::move(onComplete);
  m_UpdateAllowed = true;
}

int ResourceManager::UpdateWaitingCount() const {
  return m_ResourceUpdater ? m_ResourceUpdater->UpdateWaitingCount() : 0;
}

int ResourceManager::UpdatingCount() const { return m_ResourceUpdater ? m_ResourceUpdater->UpdatingCount() : 0; }

void ResourceManager::ReadListsInNextUpdate(std::function<Action()> read) {
  m_ListsRequested = true;
  m_PendingListRead = std::move(read);
}

void ResourceManager::ReadPendingLists() {
  Action complete;
  try {
    complete = std::exchange(m_PendingListRead, nullptr)();
  } catch (const ClientCoreException& error) {
    Log::Error(error.what());
    ResourceListFailure.Invoke();
  }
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

  CheckResourcesResult result{!check.Updates.empty(), check.RemovedCount, static_cast<int>(check.Updates.size())};
  for (const ResourceRecord& update : check.Updates) {
    result.UpdateTotalLength += update.Length;
    result.UpdateTotalZipLength += update.ZipLength;
  }
  if (result.NeedUpdateResources) {
    m_ResourceUpdater = std::make_unique<ResourceUpdater>(*m_Store, GameCore::Download(), check.Updates);
    m_ResourceUpdater->RetryCount = UpdateRetryCount;
  }
  return result;
}

void ResourceManager::UpdatePackages() {
  const ResourceUpdater::State state = m_ResourceUpdater->Update();
  if (state == ResourceUpdater::State::Running) return;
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

int ResourceManager::LoadWaitingTaskCount() const { return m_ResourceLoader->WaitingTaskCount(); }

}  // namespace velmora

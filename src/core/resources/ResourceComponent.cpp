/*
 * Sets up the resource paths and the loader, loads assets in groups and releases unused ones from
 * time to time. A group load is split into single loads, whose callbacks share one `AssetsLoader`
 * that gathers the results and reports once when the last has ended. Unloading is deferred: the
 * unload methods only set flags, and `Update` acts on them when it releases the pools.
 */
#include "core/resources/ResourceComponent.h"

#include "base/Log.h"
#include "core/framework/ObjectPoolComponent.h"
#include "core/resources/loading/ResourceLoader.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Time.h"
#include "engine/storage/StoragePaths.h"

namespace velmora {
namespace {

// One group load. The callbacks of its single loads keep it alive.
class AssetsLoader {
 public:
  // Every name is noted before the first load is requested, so a load that ends at once cannot
  // complete the group early. Inputs A, B, A give three results but two outstanding names.
  AssetsLoader(const std::vector<LoadAssetsInputInfo>& inputs, LoadAssetsCallback onLoaded)
      : m_OnLoaded(std::move(onLoaded)) {
    for (const LoadAssetsInputInfo& input : inputs) {
      m_Results.push_back({input.assetName, input.userData});
      m_Outstanding.insert(input.assetName);
    }
  }

  void OnSuccess(const std::string& assetName, const Ref<Asset>& asset) {
    m_Loaded.push_back(asset);
    // One load serves each input of that name, so the search goes on after the first match.
    for (LoadAssetsOutputInfo& result : m_Results) {
      if (result.assetName == assetName) result.asset = asset;
    }
    OnEnded(assetName);
  }

  void OnFailure(const std::string& assetName, LoadResourceStatus status, const std::string& errorMessage) {
    Log::Error("{0}", errorMessage);
    // A failed load does not stop the group. Its records keep an empty asset and carry the status
    // and the message instead.
    for (LoadAssetsOutputInfo& result : m_Results) {
      if (result.assetName != assetName) continue;
      result.status = status;
      result.errorMessage = errorMessage;
    }
    OnEnded(assetName);
  }

 private:
  void OnEnded(const std::string& assetName) {
    m_Outstanding.erase(assetName);
    if (!m_Outstanding.empty()) return;
    if (m_OnLoaded) {
      m_OnLoaded(m_Results);
    } else {
      // With no callback to take the assets, the group gives them back itself, once for each load
      // that succeeded.
      for (const Ref<Asset>& asset : m_Loaded) GameCore::Resource().UnloadAsset(asset);
    }
  }

  LoadAssetsCallback m_OnLoaded;
  std::vector<LoadAssetsOutputInfo> m_Results;
  std::set<std::string> m_Outstanding;
  std::vector<Ref<Asset>> m_Loaded;
};

}  // namespace

void ResourceComponent::Init() {
  const StoragePaths& paths = StoragePaths::Instance();
  if (!paths.ReadOnly.empty()) SetReadOnlyPath(paths.ReadOnly);
  // An unspecified type becomes persistent data, and only the temporary cache selects the other
  // folder. An empty path is not set at all.
  if (ReadWritePathType == velmora::ReadWritePathType::Unspecified)
    ReadWritePathType = velmora::ReadWritePathType::PersistentData;
  const auto& readWrite =
      ReadWritePathType == velmora::ReadWritePathType::TemporaryCache ? paths.Cache : paths.Persistent;
  if (!readWrite.empty()) SetReadWritePath(readWrite);
  SetResourceMode(Updatable ? velmora::ResourceMode::Updatable : velmora::ResourceMode::Package);
  Application::Instance().OnLowMemory.Add(this, &ResourceComponent::OnLowMemory);
  Loader().Init(GameCore::ObjectPool());
  AssetLibrary::Instance().SetLocator({&Loader(), &ResourceLoader::PinPackageOf});
}

void ResourceComponent::Update() {
  // Unscaled time keeps the interval running while the game's time is slowed or paused.
  m_LastOperationElapse += Time::UnscaledDelta();
  if (!m_ForceUnloadUnusedAssets && m_LastOperationElapse < UnloadUnusedAssetsInterval) return;

  Log::Info("Unload unused assets...");
  m_LastOperationElapse = 0;
  m_ForceUnloadUnusedAssets = false;
  Loader().AssetPool().Release();
  Loader().ResourcePool().Release();
  // Reading the flag also clears it, so one request leads to one full release, on top of the
  // ordinary release above.
  if (std::exchange(m_PerformGCCollect, false)) {
    Log::Info("GC.Collect...");
    Loader().AssetPool().ReleaseAllUnused();
    Loader().ResourcePool().ReleaseAllUnused();
  }
}

void ResourceComponent::LoadAssets(const std::vector<LoadAssetsInputInfo>& inputs, const LoadAssetsCallback& onLoaded) {
  // Without inputs the answer comes at once. The group made below then has no loads and never
  // reports, so the callback is not called twice.
  if (inputs.empty()) onLoaded({});

  const auto group = MakeRef<AssetsLoader>(inputs, onLoaded);
  const LoadAssetCallbacks callbacks{
      .Success = {kUnowned, [group](const std::string& name, const Ref<Asset>& asset, float,
                                    const UserData&) { group->OnSuccess(name, asset); }},
      .Failure = {kUnowned, [group](const std::string& name, LoadResourceStatus status, const std::string& message,
                                    const UserData&) { group->OnFailure(name, status, message); }}};
  std::set<std::string_view> requested;
  for (const LoadAssetsInputInfo& input : inputs) {
    // A repeated name is loaded once, with the asset type of its first input; the user data still
    // comes back for each input separately.
    if (requested.insert(input.assetName).second)
      LoadAsset(input.assetName, callbacks, kDefaultPriority, {}, input.type);
  }
}

// Waits for the next release pass instead of starting one. A later call with false does not cancel
// an earlier request.
void ResourceComponent::UnloadUnusedAssets(bool performGCCollect) { m_PerformGCCollect |= performGCCollect; }

void ResourceComponent::ForceUnloadUnusedAssets(bool performGCCollect) {
  // Makes the next `Update` release the pools without waiting for the interval; several calls
  // before it merge into one pass.
  m_ForceUnloadUnusedAssets = true;
  m_PerformGCCollect |= performGCCollect;
}

}  // namespace velmora

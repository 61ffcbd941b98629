#pragma once

#include <string>
#include <vector>

#include "core/framework/GameCore.h"
#include "core/resources/ResourceManager.h"

namespace velmora {

VELMORA_ENUM(ReadWritePathType, Unspecified, TemporaryCache, PersistentData);

// Where the game gets its assets: `GameCore::Resource()`.
//
//   GameCore::Resource().Load<Sprite>(path, {&WhileOpen(), [this](const Ref<Sprite>& icon) { Show(icon); }});
//   GameCore::Resource().Load<Prefab>(path, {this, &Self::OnViewLoaded});
//
// A result never arrives during the call, except the failure for a name that is unknown. Loads of equal priority
// complete in the order of their requests. Nothing arrives once the callback's owner or scope has ended.
//
// `Load` gives its use of the asset back as soon as the callback returns: the caller keeps the `Ref` for as long as
// it needs the asset, and the pools may let it go once nobody does. `LoadAsset` hands the use to the caller instead,
// who gives it back with `UnloadAsset`.
class ResourceComponent : public ModuleComponent<ResourceManager> {
 public:
  void Init() override;
  using ResourceManager::Update;
  void Update() override;

  // A failure is logged, and `onLoaded` is not called.
  template <class T>
  void Load(const std::string& assetName, const Delegate<void(const Ref<T>&)>& onLoaded,
            int priority = kDefaultPriority) {
    if (!onLoaded) return;
    const auto success = LoadAssetSuccessCallback::Adapt(
        onLoaded, [this, onLoaded](const std::string&, const Ref<Asset>& asset, float, const UserData&) {
          try {
            onLoaded(asset.template As<T>());
          } catch (...) {
            UnloadAsset(asset);
            throw;
          }
          UnloadAsset(asset);
        });
    LoadAsset(assetName, {success}, priority, {}, AssetType::Of<T>());
  }

  // Calls back once, when every load has ended. A failure is logged and leaves its record without an asset.
  void LoadAssets(const std::vector<LoadAssetsInputInfo>& inputs, const LoadAssetsCallback& onLoaded);

  // Lets the pools drop what has expired: at the next interval, or in the next frame. Collecting drops all that is
  // unused.
  void UnloadUnusedAssets(bool performGCCollect);
  void ForceUnloadUnusedAssets(bool performGCCollect);

  float UnloadUnusedAssetsInterval = 60;
  // Where downloaded packages go; read at `Init`. Unspecified means the player's own data.
  velmora::ReadWritePathType ReadWritePathType = velmora::ReadWritePathType::Unspecified;
  // Whether packages are updated from the server, as the launch's built-in config says; read at `Init`.
  bool Updatable = false;

 private:
  // After the pools have let go of what they hold.
  void OnLowMemory() { ForceUnloadUnusedAssets(true); }

  bool m_ForceUnloadUnusedAssets = false;
  bool m_PerformGCCollect = true;
  float m_LastOperationElapse = 0;
};

}  // namespace velmora

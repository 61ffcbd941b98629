#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Enum.h"
#include "base/UserData.h"

namespace velmora {

class Asset;

VELMORA_ENUM(LoadResourceStatus, Ok, NotReady, NotExist, DependencyError, TypeError, ChildAssetError, SceneAssetError);

// The class that a loaded asset has to be of. The default one accepts any asset.
class AssetType {
 public:
  template <class T>
  static AssetType Of() {
    AssetType type;
    type.m_Accepts = [](const Asset& asset) { return static_cast<bool>(Ptr<const Asset>(&asset).As<const T>()); };
    return type;
  }

  bool Accepts(const Asset& asset) const { return !m_Accepts || m_Accepts(asset); }

 private:
  bool (*m_Accepts)(const Asset&) = nullptr;
};

using LoadAssetSuccessCallback =
    Delegate<void(const std::string& assetName, const Ref<Asset>& asset, float duration, const UserData& userData)>;
using LoadAssetFailureCallback = Delegate<void(const std::string& assetName, LoadResourceStatus status,
                                               const std::string& errorMessage, const UserData& userData)>;
using LoadAssetUpdateCallback = Delegate<void(const std::string& assetName, float progress, const UserData& userData)>;
using LoadAssetDependencyAssetCallback =
    Delegate<void(const std::string& assetName, const std::string& dependencyAssetName, int loadedCount, int totalCount,
                  const UserData& userData)>;

// A load ends in exactly one of `Success` and `Failure`; a failure that nobody hears is logged. When the receiver of
// `Success` is gone by then, the asset is given back.
struct LoadAssetCallbacks {
  LoadAssetSuccessCallback Success;
  LoadAssetFailureCallback Failure = {};
  LoadAssetUpdateCallback Update = {};
  LoadAssetDependencyAssetCallback DependencyAsset = {};
};

struct LoadAssetsInputInfo {
  LoadAssetsInputInfo(const char* name) : assetName(name) {}
  LoadAssetsInputInfo(std::string name, AssetType assetType = {}, UserData data = {})
      : assetName(std::move(name)), type(assetType), userData(std::move(data)) {}

  std::string assetName;
  AssetType type;
  UserData userData;
};

struct LoadAssetsOutputInfo {
  std::string assetName;
  UserData userData;
  Ref<Asset> asset = {};  // Empty after a failure.
  std::string errorMessage = {};
  LoadResourceStatus status = LoadResourceStatus::Ok;
};

// Gets one record for each input, in the order of the inputs.
using LoadAssetsCallback = Delegate<void(const std::vector<LoadAssetsOutputInfo>& results)>;

VELMORA_ENUM(CheckVersionListResult, Updated, NeedUpdate);

// How to recognise the version list, which a server may offer compressed or as it is.
struct VersionListDigest {
  int32_t Length = 0;
  int32_t HashCode = 0;
  int32_t ZipLength = 0;
  int32_t ZipHashCode = 0;
};

struct UpdateVersionListCallbacks {
  Delegate<void(const std::string& downloadPath, const std::string& downloadUri)> Success;
  Delegate<void(const std::string& downloadUri, const std::string& errorMessage)> Failure = {};
};

struct CheckResourcesResult {
  bool NeedUpdateResources = false;
  int RemovedCount = 0;
  int UpdateCount = 0;
  int64_t UpdateTotalLength = 0;
  int64_t UpdateTotalZipLength = 0;
};

using InitResourcesCompleteCallback = Action;
// The error message is empty when the bytes arrived.
using LoadBytesCallback =
    Delegate<void(const std::string& fileUri, const std::string& bytes, const std::string& errorMessage)>;
// Gives the plain content of a package that is stored enciphered.
using DecryptResourceCallback =
    std::function<std::string(const std::string& name, const std::string& variant, int loadType, int length,
                              int hashCode, bool storageInReadOnly, std::string bytes)>;
using CheckResourcesCompleteCallback = Delegate<void(const CheckResourcesResult& result)>;
using UpdateResourcesCompleteCallback = Delegate<void(bool isSuccess)>;

}  // namespace velmora

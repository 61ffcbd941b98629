#pragma once

#include <string>
#include <vector>

#include "core/framework/TaskPool.h"
#include "core/resources/ResourceCallbacks.h"
#include "core/resources/lists/ResourceCatalogue.h"

namespace velmora {

class AssetObject;

// The load of one asset, either for a caller or as a dependency of `MainTask`.
struct LoadResourceTask : ITask {
  bool IsWaitingForDependencies() const { return DependencyAssets.size() < DependencyAssetNames.size(); }

  std::string AssetName;
  AssetType Type;
  LoadAssetCallbacks Callbacks;
  velmora::UserData UserData;
  Ref<LoadResourceTask> MainTask;

  ResourceInfo Resource;
  std::vector<std::string> DependencyAssetNames;
  std::vector<Ref<AssetObject>> DependencyAssets;  // Each holds a use until this task ends.
  double StartTime = 0;

  // The outcome, once the task is done.
  Ref<AssetObject> Result;
  LoadResourceStatus Status = LoadResourceStatus::Ok;
  std::string ErrorMessage;
};

}  // namespace velmora

/*
 * Keeps pools of cell copies by name on one scene object, which is made on first use and placed
 * far out of view. InitPool registers a pool only in the callback of a successful load, so a
 * caller that gets nothing from GetObjectFromPool can wait for EASLGBagItemPoolInitSucc and ask
 * again. An object finds its way back through the pool name in its PoolObject marker.
 */
#include "ui/widgets/GridItemManager.h"

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/world/events/SceneEvents.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

constexpr Vector3 kOutOfSight{9999999, 9999999, 9999999};

}  // namespace

GridItemManager& GridItemManager::Instance() {
  auto& instance = AppStatic<Handle<GridItemManager>>();
  if (!instance) {
    const auto object = SceneObject::Create("GridItemManager");
    SceneTree::Instance().Main().Add(*object);
    object->SetPosition(kOutOfSight);
    instance = object->AddComponent<GridItemManager>();
  }
  return *instance;
}

void GridItemManager::InitPool(const std::string& poolName, int size, const std::string& itemPath,
                               PoolInflationType type) {
  const auto onLoaded = [=, this](const std::string&, const Ref<Asset>& asset, float, const UserData&) {
    const auto item = asset.As<Prefab>()->Instantiate(&Object());
    item->SetName("GridItem_" + poolName);
    m_PoolDict.insert_or_assign(poolName, Pool(poolName, item, item, size, type));
    // Fired once the pool is in the dictionary, so that a listener can take objects from it at
    // once.
    EASLGBagItemPoolInitSucc::Fire({.PoolName = poolName});
  };
  const auto onFailed = [itemPath](const std::string& name, LoadResourceStatus, const std::string& error,
                                   const UserData&) {
    Log::Error("Can not load Asset '{0}' from '{1}' with error message '{2}'.", name, itemPath, error);
  };
  GameCore::Resource().LoadAsset(itemPath, {{this, onLoaded}, {this, onFailed}});
}

Handle<SceneObject> GridItemManager::GetObjectFromPool(const std::string& poolName, const std::string& itemPath,
                                                       bool autoActive, int autoCreate) {
  // An existing pool is used as it is: `itemPath` and `autoCreate` count only when there is none.
  if (const auto pool = FindValue(m_PoolDict, poolName)) return pool->NextAvailableObject(autoActive);
  // The request that starts the load still comes back empty.
  if (autoCreate > 0) InitPool(poolName, autoCreate, itemPath, PoolInflationType::INCREMENT);
  return nullptr;
}

void GridItemManager::ReturnObjectToPool(const Handle<SceneObject>& go) {
  const auto marker = go ? go->GetComponent<PoolObject>() : nullptr;
  if (!marker) return;
  if (const auto pool = FindValue(m_PoolDict, marker->poolName)) pool->ReturnObjectToPool(marker);
}

VELMORA_DEFINE_COMPONENT(GridItemManager);

}  // namespace velmora

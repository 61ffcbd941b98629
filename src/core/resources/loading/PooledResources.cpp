/*
 * Keeps what a pooled asset leans on in place: its constructor counts it as a dependent of other
 * assets, and its release undoes that and gives back its use of the package.
 */
#include "core/resources/loading/PooledResources.h"

namespace velmora {

AssetObject::AssetObject(std::string name, Ref<Asset> target, std::vector<Ref<AssetObject>> dependencies,
                         Ref<ResourceObject> resource, Handle<ObjectPoolBase> resourcePool)
    : ObjectBase(std::move(name), target.Get()),
      Target(std::move(target)),
      m_DependencyAssets(std::move(dependencies)),
      m_Resource(std::move(resource)),
      m_ResourcePool(std::move(resourcePool)) {
  for (const Ref<AssetObject>& dependency : m_DependencyAssets) ++dependency->m_DependencyCount;
}

void AssetObject::Release(bool isShutdown) {
  Target = nullptr;
  for (const Ref<AssetObject>& dependency : std::exchange(m_DependencyAssets, {})) --dependency->m_DependencyCount;
  // On shutdown the use of the package is not given back.
  if (!isShutdown) m_ResourcePool->Unspawn(m_Resource);
}

}  // namespace velmora

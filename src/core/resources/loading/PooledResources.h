#pragma once

#include <string>
#include <vector>

#include "core/framework/ObjectPool.h"

namespace velmora {

class Asset;
class AssetPackage;

// An open package. Each of its assets that is in the asset pool holds one use of it.
class ResourceObject final : public ObjectBase {
 public:
  ResourceObject(std::string name, Ref<AssetPackage> package)
      : ObjectBase(std::move(name), package.Get()), Package(std::move(package)) {}

  void Release(bool /*isShutdown*/) override { Package = nullptr; }

  Ref<AssetPackage> Package;
  // Whether it holds a use that is never given back.
  bool IsPinned = false;
};

// A loaded asset. Each completed load holds one use of it, and it also stays while another asset depends on it.
class AssetObject final : public ObjectBase {
 public:
  AssetObject(std::string name, Ref<Asset> target, std::vector<Ref<AssetObject>> dependencies,
              Ref<ResourceObject> resource, Handle<ObjectPoolBase> resourcePool);

  bool CustomCanReleaseFlag() const override { return m_DependencyCount == 0; }
  void Release(bool isShutdown) override;

  Ref<Asset> Target;

 private:
  std::vector<Ref<AssetObject>> m_DependencyAssets;
  Ref<ResourceObject> m_Resource;
  Handle<ObjectPoolBase> m_ResourcePool;
  int m_DependencyCount = 0;
};

}  // namespace velmora

#include "core/framework/ObjectPoolComponent.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Log.h"

namespace velmora {

void ObjectPoolManager::Update(float, float realElapseSeconds) {
  for (const auto& pool : GetAllObjectPools()) pool->Update(realElapseSeconds);
}

void ObjectPoolManager::Shutdown() {
  for (const auto& pool : GetAllObjectPools()) pool->Shutdown();
  m_ObjectPools.clear();
}

ObjectPoolLimits ObjectPoolManager::LimitsFor(std::string_view, const ObjectPoolOptions& options) const {
  const ObjectPoolLimits unlimited;
  const float expireTime = options.ExpireTime.value_or(unlimited.ExpireTime);
  return {.AutoReleaseInterval = options.AutoReleaseInterval.value_or(expireTime),
          .Capacity = options.Capacity.value_or(unlimited.Capacity),
          .ExpireTime = expireTime,
          .Priority = options.Priority};
}

void ObjectPoolManager::Add(Ref<ObjectPoolBase> pool) {
  if (GetObjectPool(pool->ObjectType(), pool->Name())) {
    throw ClientCoreException(Format("Already exist object pool '{0}'.", pool->FullName()));
  }
  m_ObjectPools.push_back(std::move(pool));
}

Handle<ObjectPoolBase> ObjectPoolManager::GetObjectPool(const std::type_info& objectType, std::string_view name) const {
  for (const auto& pool : m_ObjectPools) {
    if (pool->ObjectType() == objectType && pool->Name() == name) return pool;
  }
  return nullptr;
}

Handle<ObjectPoolBase> ObjectPoolManager::GetObjectPool(std::string_view fullName) const {
  if (fullName.empty()) throw ClientCoreException("Full name is invalid.");
  const Pools found = GetObjectPools([&](const ObjectPoolBase& pool) { return pool.FullName() == fullName; });
  return found.empty() ? nullptr : found.front().Get();
}

ObjectPoolManager::Pools ObjectPoolManager::GetObjectPools(const Condition& condition) const {
  if (!condition) throw ClientCoreException("Condition is invalid.");
  Pools pools = m_ObjectPools;
  std::erase_if(pools, [&](const auto& pool) { return !condition(*pool); });
  return pools;
}

ObjectPoolManager::Pools ObjectPoolManager::GetAllObjectPools(bool sort) const {
  Pools pools = m_ObjectPools;
  if (sort) std::ranges::stable_sort(pools, {}, [](const auto& pool) { return pool->Priority(); });
  return pools;
}

bool ObjectPoolManager::DestroyObjectPool(Handle<ObjectPoolBase> pool) {
  if (!pool) throw ClientCoreException("Object pool is invalid.");
  const Ref<ObjectPoolBase> held = RefTo(pool.Get());
  if (!RemoveFirst(m_ObjectPools, held)) return false;
  held->Shutdown();
  return true;
}

void ObjectPoolManager::Release() {
  Log::Info("Object pool release...");
  for (const auto& pool : GetAllObjectPools(true)) pool->Release();
}

void ObjectPoolManager::ReleaseAllUnused() {
  Log::Info("Object pool release all unused...");
  for (const auto& pool : GetAllObjectPools(true)) pool->ReleaseAllUnused();
}

}  // namespace velmora

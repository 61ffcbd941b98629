/*
 * Owns the pools and drives their timed releases. Each pool's timer sits in a deque slot that the
 * pool points at, so a frame adds the elapsed time slot by slot and reaches into a pool only when
 * its interval has run out. A pool is linked to its slot when it is added, and must be unlinked
 * before that slot goes, since another owner may keep the pool beyond the manager.
 */
#include "core/framework/ObjectPoolComponent.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Log.h"

namespace velmora {

ObjectPoolManager::~ObjectPoolManager() {
  for (const auto& pool : m_ObjectPools) Leave(*pool);
}

// A pool made during the pass waits for the next.
void ObjectPoolManager::Update(float, float realElapseSeconds) {
  CloseGaps();
  // The count is taken first because a release may append slots. Appending to a deque leaves
  // references such as `wait` valid.
  for (size_t i = 0, count = m_Waits.size(); i < count; ++i) {
    ObjectPoolWait& wait = m_Waits[i];
    if (!wait.Pool) continue;
    wait.Elapsed += realElapseSeconds;
    if (wait.Elapsed < wait.Interval) continue;
    // Held, since what the release lets go of may destroy the pool.
    const Ref<ObjectPoolBase> pool = RefTo(wait.Pool);
    // This also zeroes the slot's elapsed time, even if no object goes: with an interval of 5, a
    // wait of 5.1 restarts at 0, not 0.1.
    pool->Release();
  }
}

void ObjectPoolManager::Shutdown() {
  // Walks a copy, as releasing objects may add or destroy pools.
  for (const auto& pool : GetAllObjectPools()) pool->Shutdown();
  for (const auto& pool : m_ObjectPools) Leave(*pool);
  m_ObjectPools.clear();
  m_Waits.clear();
  m_HasGaps = false;
}

void ObjectPoolManager::Adopt(ObjectPoolBase& pool) {
  ObjectPoolWait& wait = m_Waits.emplace_back(*pool.m_Wait);
  wait.Pool = &pool;
  pool.m_Wait = &wait;
}

void ObjectPoolManager::Leave(ObjectPoolBase& pool) {
  // A pool that already uses its own wait is left alone, so a second call does no harm.
  if (pool.m_Wait == &pool.m_OwnWait) return;
  pool.m_OwnWait = *pool.m_Wait;
  pool.m_OwnWait.Pool = nullptr;
  pool.m_Wait->Pool = nullptr;
  pool.m_Wait = &pool.m_OwnWait;
}

void ObjectPoolManager::CloseGaps() {
  if (!std::exchange(m_HasGaps, false)) return;
  std::erase_if(m_Waits, [](const ObjectPoolWait& wait) { return !wait.Pool; });
  // Erasing shifts the remaining slots, so every pool is pointed at its slot again.
  for (ObjectPoolWait& wait : m_Waits) wait.Pool->m_Wait = &wait;
}

ObjectPoolLimits ObjectPoolManager::LimitsFor(std::string_view, const ObjectPoolOptions& options) const {
  const ObjectPoolLimits unlimited;
  const float expireTime = options.ExpireTime.value_or(unlimited.ExpireTime);
  // With an expire time of 60 and no interval, both become 60.
  return {.AutoReleaseInterval = options.AutoReleaseInterval.value_or(expireTime),
          .Capacity = options.Capacity.value_or(unlimited.Capacity),
          .ExpireTime = expireTime,
          .Priority = options.Priority};
}

void ObjectPoolManager::Add(Ref<ObjectPoolBase> pool) {
  // Checked before anything is linked, so a duplicate leaves the manager unchanged.
  if (GetObjectPool(pool->ObjectType(), pool->Name())) {
    throw ClientCoreException(Format("Already exist object pool '{0}'.", pool->FullName()));
  }
  Adopt(*pool);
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
  // Pools of equal priority stay in creation order.
  if (sort) std::ranges::stable_sort(pools, {}, [](const auto& pool) { return pool->Priority(); });
  return pools;
}

bool ObjectPoolManager::DestroyObjectPool(Handle<ObjectPoolBase> pool) {
  if (!pool) throw ClientCoreException("Object pool is invalid.");
  const Ref<ObjectPoolBase> held = RefTo(pool.Get());
  if (!RemoveFirst(m_ObjectPools, held)) return false;
  // Unlinked before its objects are released, so their callbacks no longer find the pool here.
  Leave(*held);
  m_HasGaps = true;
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

#include "core/framework/ObjectPool.h"

#include <algorithm>
#include <tuple>

#include "base/Containers.h"
#include "base/Format.h"
#include "core/framework/TextUtility.h"

namespace velmora {

ObjectBase::ObjectBase(std::string name, const void* target, bool locked, int priority) : m_Target(target) {
  if (!target) throw ClientCoreException(Format("Target '{0}' is invalid.", name));
  Name = std::move(name);
  Locked = locked;
  Priority = priority;
}

ObjectPoolBase::ObjectPoolBase(const std::type_info& objectType, std::string name, bool allowMultiSpawn,
                               ObjectPoolLimits limits)
    : m_ObjectType(objectType), m_Name(std::move(name)), m_AllowMultiSpawn(allowMultiSpawn) {
  SetAutoReleaseInterval(limits.AutoReleaseInterval);
  SetCapacity(limits.Capacity);
  SetExpireTime(limits.ExpireTime);
  SetPriority(limits.Priority);
}

std::string ObjectPoolBase::FullName() const { return Utility::Text::GetFullName(m_ObjectType, m_Name); }

std::vector<ObjectInfo> ObjectPoolBase::GetAllObjectInfos() const {
  std::vector<ObjectInfo> infos;
  for (const auto& [object, spawnCount] : m_Objects) {
    infos.push_back({object->Name, object->Locked, object->Priority, object->LastUseTime, spawnCount});
  }
  return infos;
}

void ObjectPoolBase::SetCapacity(int capacity) {
  if (capacity < 0) throw ClientCoreException("Capacity is invalid.");
  if (std::exchange(m_Limits.Capacity, capacity) != capacity) Release();
}

void ObjectPoolBase::SetExpireTime(float seconds) {
  if (seconds < 0) throw ClientCoreException("ExpireTime is invalid.");
  if (std::exchange(m_Limits.ExpireTime, seconds) != seconds) Release();
}

void ObjectPoolBase::RegisterObject(Ref<PooledObject> object, bool spawned) {
  if (!object) throw ClientCoreException("Object is invalid.");
  m_Objects.push_back({object, spawned ? 1 : 0});
  if (spawned) object->OnSpawn();
  Release();
}

bool ObjectPoolBase::IsAvailable(const Entry& entry, std::string_view name) const {
  return (m_AllowMultiSpawn || entry.SpawnCount == 0) && entry.Object->Name == name;
}

bool ObjectPoolBase::CanSpawn(std::string_view name) const {
  return std::ranges::any_of(m_Objects, [&](const Entry& entry) { return IsAvailable(entry, name); });
}

Ref<PooledObject> ObjectPoolBase::SpawnObject(std::string_view name) {
  const Ptr<Entry> entry = FindIf(m_Objects, [&](const Entry& candidate) { return IsAvailable(candidate, name); });
  if (!entry) return nullptr;
  const Ref<PooledObject> object = entry->Object;
  ++entry->SpawnCount;
  object->LastUseTime = Clock::Now();
  object->OnSpawn();
  return object;
}

ObjectPoolBase::Entry& ObjectPoolBase::Find(PoolKey key) {
  if (!key.Address) throw ClientCoreException(key.IsObject ? "Object is invalid." : "Target is invalid.");
  for (Entry& entry : m_Objects) {
    if (key.Address == (key.IsObject ? entry.Object.Get() : entry.Object->TargetAddress())) return entry;
  }
  throw ClientCoreException(Format("Can not find target in object pool '{0}'.", FullName()));
}

void ObjectPoolBase::Unspawn(PoolKey key) {
  const Ref<PooledObject> object = Find(key).Object;
  object->OnUnspawn();
  object->LastUseTime = Clock::Now();
  // Looked up again, since the hook may have changed the pool. The count never goes below 0, which would let the
  // object be handed to two owners.
  Entry& entry = Find(object);
  if (entry.SpawnCount == 0) throw ClientCoreException("Spawn count is less than 0.");
  --entry.SpawnCount;
  Release();
}

ObjectPoolBase::Objects ObjectPoolBase::GetCanReleaseObjects() const {
  Objects candidates;
  for (const auto& [object, spawnCount] : m_Objects) {
    if (spawnCount == 0 && !object->Locked && object->CustomCanReleaseFlag()) candidates.push_back(object);
  }
  return candidates;
}

ObjectPoolBase::Objects ObjectPoolBase::DefaultReleaseObjectFilterCallback(Objects candidates, int toReleaseCount,
                                                                           DateTime expireTime) {
  const auto firstFresh = std::stable_partition(candidates.begin(), candidates.end(), [&](const auto& object) {
    return expireTime > DateTime() && object->LastUseTime <= expireTime;
  });
  const auto chosen = std::clamp<ptrdiff_t>(toReleaseCount, firstFresh - candidates.begin(), std::ssize(candidates));
  if (candidates.begin() + chosen > firstFresh) {
    std::stable_sort(firstFresh, candidates.end(), [](const auto& left, const auto& right) {
      return std::tie(left->Priority, left->LastUseTime) < std::tie(right->Priority, right->LastUseTime);
    });
  }
  candidates.resize(chosen);
  return candidates;
}

void ObjectPoolBase::Release(int toReleaseCount, const ReleaseObjectFilterCallback& filter) {
  if (!filter) throw ClientCoreException("Release object filter callback is invalid.");
  m_AutoReleaseTime = 0;
  const DateTime now = Clock::Now();
  const bool expires = ExpireTime() < TimeSpan(now.Ticks()).TotalSeconds();
  const DateTime expireTime = expires ? now.AddSeconds(-ExpireTime()) : DateTime();
  ReleaseObjects(filter(GetCanReleaseObjects(), std::max(toReleaseCount, 0), expireTime));
}

void ObjectPoolBase::ReleaseAllUnused() { ReleaseObjects(GetCanReleaseObjects()); }

void ObjectPoolBase::ReleaseObjects(const Objects& objects) {
  const auto entryOf = [this](const auto& object) { return std::ranges::find(m_Objects, object, &Entry::Object); };
  for (const Ref<PooledObject>& object : objects) {
    if (!object) throw ClientCoreException("Can not release null object.");
    if (entryOf(object) == m_Objects.end()) throw ClientCoreException("Can not release object which is not found.");
  }
  // Releasing one object may give others back, and so release or spawn some of this list before their turn.
  for (const Ref<PooledObject>& object : objects) {
    const auto entry = entryOf(object);
    if (entry == m_Objects.end() || entry->SpawnCount > 0) continue;
    m_Objects.erase(entry);
    object->Release(false);
  }
}

void ObjectPoolBase::Update(float realElapseSeconds) {
  m_AutoReleaseTime += realElapseSeconds;
  if (m_AutoReleaseTime >= AutoReleaseInterval()) Release();
}

void ObjectPoolBase::Shutdown() {
  while (!m_Objects.empty()) {
    const Ref<PooledObject> object = m_Objects.front().Object;
    m_Objects.erase(m_Objects.begin());
    object->Release(true);
  }
}

}  // namespace velmora

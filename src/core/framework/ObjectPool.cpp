#include "core/framework/ObjectPool.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "base/Containers.h"
#include "base/Format.h"
#include "core/framework/TextUtility.h"

namespace velmora {
namespace {

// Which free objects go: every expired one, in the pool's order, and beyond them as many as are wanted, the lowest
// priority first, then the least recently used, then the first in the pool. A pool at its capacity lets one go for
// each one that it takes in, so only those few are sorted, and the candidates are not copied.
template <class Entries>
ObjectPoolBase::Objects DefaultChoice(const Entries& entries, int toReleaseCount, DateTime expireTime) {
  struct Fresh {
    int Priority;
    DateTime LastUseTime;
    size_t Index;
  };
  ObjectPoolBase::Objects chosen;
  std::vector<Fresh> fresh;
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& [object, spawnCount] = entries[i];
    if (spawnCount != 0 || object->Locked || !object->CustomCanReleaseFlag()) continue;
    if (expireTime > DateTime() && object->LastUseTime <= expireTime) {
      chosen.push_back(object);
    } else {
      fresh.push_back({object->Priority, object->LastUseTime, i});
    }
  }
  const auto wanted = std::max<ptrdiff_t>(toReleaseCount - std::ssize(chosen), 0);
  const auto more = std::min<ptrdiff_t>(wanted, std::ssize(fresh));
  std::partial_sort(fresh.begin(), fresh.begin() + more, fresh.end(), [](const Fresh& left, const Fresh& right) {
    return std::tie(left.Priority, left.LastUseTime, left.Index) <
           std::tie(right.Priority, right.LastUseTime, right.Index);
  });
  for (const Fresh& candidate : std::span(fresh).first(more)) chosen.push_back(entries[candidate.Index].Object);
  return chosen;
}

}  // namespace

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
  object->LastUseTime = Clock::UtcNow();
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
  object->LastUseTime = Clock::UtcNow();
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

DateTime ObjectPoolBase::ExpiredBefore() const {
  const DateTime now = Clock::UtcNow();
  const bool expires = ExpireTime() < TimeSpan(now.Ticks()).TotalSeconds();
  return expires ? now.AddSeconds(-ExpireTime()) : DateTime();
}

// The default choice lets an object go only if it is free to go and has expired, or the pool is above its capacity.
// Nearly every spawn and unspawn finds none such (a pool above its capacity is usually one whose objects are all in
// use), and those are answered without gathering the candidates.
bool ObjectPoolBase::MayRelease(int toReleaseCount, DateTime expireTime) const {
  const bool isAbove = toReleaseCount > 0;
  if (!isAbove && expireTime <= DateTime()) return false;
  return std::ranges::any_of(m_Objects, [&](const Entry& entry) {
    const PooledObject& object = *entry.Object;
    return entry.SpawnCount == 0 && !object.Locked && (isAbove || object.LastUseTime <= expireTime) &&
           object.CustomCanReleaseFlag();
  });
}

void ObjectPoolBase::Release(int toReleaseCount) {
  m_Wait->Elapsed = 0;
  const DateTime expireTime = ExpiredBefore();
  if (MayRelease(toReleaseCount, expireTime)) {
    ReleaseObjects(DefaultChoice(m_Objects, std::max(toReleaseCount, 0), expireTime));
  }
}

void ObjectPoolBase::Release(int toReleaseCount, const ReleaseObjectFilterCallback& filter) {
  if (!filter) throw ClientCoreException("Release object filter callback is invalid.");
  m_Wait->Elapsed = 0;
  ReleaseObjects(filter(GetCanReleaseObjects(), std::max(toReleaseCount, 0), ExpiredBefore()));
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
  m_Wait->Elapsed += realElapseSeconds;
  if (m_Wait->Elapsed >= m_Wait->Interval) Release();
}

void ObjectPoolBase::Shutdown() {
  while (!m_Objects.empty()) {
    const Ref<PooledObject> object = m_Objects.front().Object;
    m_Objects.erase(m_Objects.begin());
    object->Release(true);
  }
}

}  // namespace velmora

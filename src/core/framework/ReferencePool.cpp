#include "core/framework/ReferencePool.h"

#include <algorithm>
#include <vector>

// Constructors, destructors and `Clear` run outside the lock: they may use the pool themselves.
namespace velmora {

Ref<IReference> ReferenceStore::Acquire(const std::type_info& type, Factory create) {
  std::unique_lock lock(m_Mutex);
  auto& [references, counters] = m_Collections[type];
  ++counters.AcquireReferenceCount;
  ++counters.UsingReferenceCount;
  const auto unheld = std::ranges::find(references, 1, &Ref<IReference>::UseCount);
  if (unheld == references.end()) {
    ++counters.AddReferenceCount;
    lock.unlock();
    return create();
  }
  Ref<IReference> reference = std::move(*unheld);
  references.erase(unheld);
  m_Released.erase(reference.Get());
  return reference;
}

void ReferenceStore::Release(Ref<IReference> reference) {
  IReference& object = *reference;
  std::unique_lock lock(m_Mutex);
  if (!m_Released.insert(&object).second) return;
  lock.unlock();
  try {
    object.Clear();
  } catch (...) {
    lock.lock();
    m_Released.erase(&object);
    lock.unlock();
    throw;
  }
  lock.lock();
  auto& [references, counters] = m_Collections[typeid(object)];
  references.push_back(std::move(reference));
  ++counters.ReleaseReferenceCount;
  --counters.UsingReferenceCount;
}

void ReferenceStore::Add(const std::type_info& type, Factory create, int count) {
  std::vector<Ref<IReference>> created(std::max(count, 0));
  std::ranges::generate(created, create);
  const std::lock_guard lock(m_Mutex);
  auto& [references, counters] = m_Collections[type];
  for (Ref<IReference>& reference : created) {
    m_Released.insert(reference.Get());
    references.push_back(std::move(reference));
    ++counters.AddReferenceCount;
  }
}

void ReferenceStore::Remove(const std::type_info& type, int count) {
  std::vector<Ref<IReference>> dropped;
  const std::lock_guard lock(m_Mutex);
  auto& [references, counters] = m_Collections[type];
  for (; count > 0 && !references.empty(); --count) {
    m_Released.erase(references.front().Get());
    dropped.push_back(std::move(references.front()));
    references.pop_front();
    ++counters.RemoveReferenceCount;
  }
}

void ReferenceStore::ClearAll() {
  decltype(m_Collections) dropped;
  const std::lock_guard lock(m_Mutex);
  dropped.swap(m_Collections);
  m_Released.clear();
}

int ReferenceStore::Count() const {
  const std::lock_guard lock(m_Mutex);
  return static_cast<int>(m_Collections.size());
}

ReferencePoolInfo ReferenceStore::Info(const std::type_info& type) const {
  const std::lock_guard lock(m_Mutex);
  ReferencePoolInfo info;
  if (const auto found = m_Collections.find(type); found != m_Collections.end()) {
    info = found->second.Counters;
    info.UnusedReferenceCount = static_cast<int>(found->second.References.size());
  }
  info.TypeName = TypeName(type);
  return info;
}

}  // namespace velmora

/*
 * Files released objects by class and hands the oldest free one out again, creating a new one when
 * none is free. Release clears an object and File puts it into the free or the held map; OnLetGo
 * later moves a held one over to the free ones. m_Released knows the place of each filed object
 * and so also turns away a second release. File and FreeIfLetGo expect their caller to hold
 * m_Mutex.
 */
#include "core/framework/ReferencePool.h"

#include <algorithm>
#include <vector>

// Constructors, destructors and `Clear` run outside the lock: they may use the pool themselves. The store clears its
// mark from an object before it lets go of its own Ref, which would otherwise tell the store under its own lock.
namespace velmora {

ReferenceStore::~ReferenceStore() { StopWatching(); }

Ref<IReference> ReferenceStore::Acquire(const std::type_info& type, Factory create) {
  std::unique_lock lock(m_Mutex);
  auto& collection = m_Collections[type];
  auto& [free, held, counters] = collection;
  ++counters.AcquireReferenceCount;
  ++counters.UsingReferenceCount;
  while (!free.empty()) {
    const auto oldest = free.begin();
    // A count of one means that the map's own Ref is the last.
    if (oldest->second.UseCount() == 1) {
      Ref<IReference> reference = std::move(oldest->second);
      free.erase(oldest);
      // Without this the object's next release would be taken for a repeated one and ignored.
      m_Released.erase(reference.Get());
      return reference;
    }
    // A lock of a WeakRef holds it again: it waits with the held ones.
    Watch(*oldest->second, this);
    // If the object is let go by now, it returns to the front of the free ones and the next round
    // takes it. Otherwise the loop goes on with the next oldest.
    FreeIfLetGo(collection, held.insert(free.extract(oldest)).position);
  }
  ++counters.AddReferenceCount;
  lock.unlock();
  return create();
}

void ReferenceStore::Release(Ref<IReference> reference) {
  IReference& object = *reference;
  std::unique_lock lock(m_Mutex);
  // The mark goes in before Clear runs, with no collection yet. A release from inside Clear or
  // from another thread finds it and returns, so the object is not cleared twice.
  if (!m_Released.try_emplace(&object).second) return;
  lock.unlock();
  try {
    object.Clear();
  } catch (...) {
    lock.lock();
    // After a failed Clear the object is neither filed nor counted as released, and with the mark
    // gone it can be released again.
    m_Released.erase(&object);
    lock.unlock();
    throw;
  }
  lock.lock();
  auto& collection = m_Collections[typeid(object)];
  File(collection, std::move(reference));
  ++collection.Counters.ReleaseReferenceCount;
  --collection.Counters.UsingReferenceCount;
}

void ReferenceStore::File(ReferenceCollection& collection, Ref<IReference> reference) {
  // Orders rise across all classes and stay with the object when it changes maps. One filed as 5
  // and let go after 6 was filed is still handed out before 6.
  const uint64_t order = ++m_LastOrder;
  // The pointer stays good while classes are added, as an unordered_map does not move its elements
  // when it grows.
  m_Released[reference.Get()] = {&collection, order};
  if (reference.UseCount() == 1) {
    collection.References.emplace(order, std::move(reference));
    return;
  }
  // Watched first, so that a holder who lets go from here on tells the store, which then finds it held.
  Watch(*reference, this);
  FreeIfLetGo(collection, collection.Held.emplace(order, std::move(reference)).first);
}

// Needed right after a watch begins as well as on a report: a holder may have let go between the
// count and the watch, and nothing would report that.
void ReferenceStore::FreeIfLetGo(ReferenceCollection& collection, Released::iterator held) {
  if (held->second.UseCount() != 1) return;
  Watch(*held->second, nullptr);
  collection.References.insert(collection.Held.extract(held));
}

void ReferenceStore::OnLetGo(const IReference* object) noexcept {
  const std::lock_guard lock(m_Mutex);
  const auto filed = m_Released.find(object);
  // An object whose Clear is still running has no collection, and one that was handed out or
  // dropped is not found. Neither has anything to move.
  if (filed == m_Released.end() || !filed->second.Collection) return;
  ReferenceCollection& collection = *filed->second.Collection;
  // A report may come late, when the object is already among the free ones; its order is then
  // missing from Held.
  if (const auto held = collection.Held.find(filed->second.Order); held != collection.Held.end()) {
    FreeIfLetGo(collection, held);
  }
}

void ReferenceStore::Add(const std::type_info& type, Factory create, int count) {
  // A negative count creates nothing. All objects exist before the first is filed, so a
  // constructor that throws leaves the pool unchanged.
  std::vector<Ref<IReference>> created(std::max(count, 0));
  std::ranges::generate(created, create);
  const std::lock_guard lock(m_Mutex);
  auto& collection = m_Collections[type];
  for (Ref<IReference>& reference : created) {
    File(collection, std::move(reference));
    ++collection.Counters.AddReferenceCount;
  }
}

// The oldest go first, held or not.
void ReferenceStore::Remove(const std::type_info& type, int count) {
  // Declared before the lock and so destroyed after it is released, which keeps the destructors of
  // the dropped objects outside it.
  std::vector<Ref<IReference>> dropped;
  const std::lock_guard lock(m_Mutex);
  auto& [free, held, counters] = m_Collections[type];
  for (; count > 0 && !(free.empty() && held.empty()); --count) {
    // The smaller first order is the older object: held 3 against free 5 takes the held one.
    const bool fromHeld = free.empty() || (!held.empty() && held.begin()->first < free.begin()->first);
    Released& from = fromHeld ? held : free;
    Ref<IReference>& reference = from.begin()->second;
    if (fromHeld) Watch(*reference, nullptr);
    m_Released.erase(reference.Get());
    dropped.push_back(std::move(reference));
    from.erase(from.begin());
    ++counters.RemoveReferenceCount;
  }
}

void ReferenceStore::ClearAll() {
  decltype(m_Collections) dropped;
  const std::lock_guard lock(m_Mutex);
  // Has to come before the swap, since it walks m_Collections. The counters leave with the
  // collections, so Info starts from zero again.
  StopWatching();
  dropped.swap(m_Collections);
  m_Released.clear();
}

void ReferenceStore::StopWatching() {
  for (auto& [type, collection] : m_Collections) {
    for (auto& [order, reference] : collection.Held) Watch(*reference, nullptr);
  }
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
    // Held objects count as unused too; RemoveAll takes its count from here and so reaches both
    // kinds.
    info.UnusedReferenceCount = static_cast<int>(found->second.References.size() + found->second.Held.size());
  }
  info.TypeName = TypeName(type);
  return info;
}

}  // namespace velmora

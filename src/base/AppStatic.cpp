#include "base/AppStatic.h"

#include <mutex>
#include <vector>

namespace velmora {
namespace {

struct Entry {
  std::atomic<void*>* slot;
  void (*destroy)(void*);
};

struct Store {
  // Recursive, because one instance's constructor may ask for another.
  std::recursive_mutex mutex;
  std::vector<Entry> entries;
};

Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace

void* detail::CreateAppStatic(std::atomic<void*>& slot, void* (*create)(), void (*destroy)(void*)) {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  if (!slot) {
    slot = create();
    store.entries.push_back({&slot, destroy});
  }
  return slot;
}

void ResetAppStatics() {
  Store& store = TheStore();
  std::unique_lock lock(store.mutex);
  // A destructor may bring another instance back to life; the loop then destroys that one too.
  while (!store.entries.empty()) {
    const Entry entry = store.entries.back();
    store.entries.pop_back();
    void* instance = entry.slot->exchange(nullptr);
    lock.unlock();  // The destructor may wait for a thread that needs the store.
    entry.destroy(instance);
    lock.lock();
  }
}

}  // namespace velmora

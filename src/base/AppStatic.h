#pragma once

#include <atomic>

namespace velmora {

namespace detail {
void* CreateAppStatic(std::atomic<void*>& slot, void* (*create)(), void (*destroy)(void*));
}

// The one T of the running application, made on first use. All state that would otherwise be static lives here, so
// that one process can start the client many times. Give each use a type of its own.
template <class T>
T& AppStatic() {
  static std::atomic<void*> slot;
  void* instance = slot.load(std::memory_order_acquire);
  if (!instance) {
    instance = detail::CreateAppStatic(
        slot, []() -> void* { return new T(); }, [](void* created) { delete static_cast<T*>(created); });
  }
  return *static_cast<T*>(instance);
}

// Destroys every AppStatic, newest first. The application object does this as its last act, and so does every test.
void ResetAppStatics();

}  // namespace velmora

#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Delegate.h"

namespace velmora {

void LogDuplicateListener();

// A list of listeners, called in the order in which they were added. A listener may add or remove listeners, or
// destroy the signal: one that is removed during a call is skipped, one that is added waits for the next call.
// A copy of a signal has no listeners.
template <class... Args>
class Signal {
 public:
  using Listener = Delegate<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) = delete;
  ~Signal() { Clear(); }

  // A listener that is already there is refused, with an error in the log: it would hear each call twice.
  void Add(Listener listener) {
    std::erase_if(m_Listeners, [](const auto& slot) { return !*slot; });
    if (!listener) return;
    if (Contains(listener)) return LogDuplicateListener();
    m_Listeners.push_back(std::make_shared<Listener>(std::move(listener)));
  }
  template <class Receiver, class Callee>
  void Add(Receiver receiver, Callee callee) {
    Add(Listener(receiver, std::move(callee)));
  }

  // Makes this the only listener.
  template <class... Callback>
  void Set(Callback... callback) {
    Clear();
    Add(std::move(callback)...);
  }

  void Remove(const Listener& listener) {
    for (const auto& slot : m_Listeners) {
      if (*slot == listener) *slot = nullptr;
    }
  }
  template <class Receiver, class Method>
  void Remove(Receiver* receiver, Method method) {
    Remove(Listener(receiver, method));
  }

  void Clear() {
    for (const auto& slot : std::exchange(m_Listeners, {})) *slot = nullptr;
  }

  bool Contains(const Listener& listener) const {
    return std::ranges::any_of(m_Listeners, [&](const auto& slot) { return *slot && *slot == listener; });
  }
  size_t Count() const {
    return std::ranges::count_if(m_Listeners, [](const auto& slot) { return static_cast<bool>(*slot); });
  }

  void Invoke(Args... args) const {
    for (const auto listeners = m_Listeners; const auto& slot : listeners) (*slot)(args...);
  }

 private:
  std::vector<std::shared_ptr<Listener>> m_Listeners;
};

}  // namespace velmora

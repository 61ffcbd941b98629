#pragma once

#include <functional>
#include <vector>

#include "base/Delegate.h"
#include "base/Signal.h"

namespace velmora {

// One opening of a form, cell or view. Whatever was started through it stops when it ends; it can then be used again.
//
// A scope is Trackable, so it can own a lambda (`{&scope, [this] { ... }}`), and a service that takes a `Scope&` keeps
// its `Life()` to learn of the end.
class Scope final : public Trackable {
 public:
  Scope() = default;
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope() override { End(); }

  // Silences what is bound to the scope, then runs the deferred clean-ups, last first.
  void End();

  void Defer(std::function<void()> cleanup) { m_Cleanups.push_back(std::move(cleanup)); }

  // The same callback, silent once the scope has ended.
  template <class Signature>
  Delegate<Signature> Bind(const Delegate<Signature>& callback) const {
    return callback.Within(Life());
  }

  // Listens to a signal until the scope ends.
  template <class... Args, class Receiver, class Callee>
  void Listen(Signal<Args...>& signal, Receiver* receiver, Callee callee) const {
    signal.Add(Bind(Delegate<void(Args...)>(receiver, std::move(callee))));
  }

  // Subscribes to an event until the scope ends. An event names its bus with a static `Bus()`; the bus is Trackable
  // and has `Subscribe<Event>(handler)` and `Unsubscribe<Event>(handler)`.
  template <class Event, class Receiver, class Callee>
  void Subscribe(Receiver* receiver, Callee callee) {
    auto& bus = Event::Bus();
    const auto handler = Bind(Delegate<void(const Event&)>(receiver, std::move(callee)));
    bus.template Subscribe<Event>(handler);
    Defer([&bus, busLife = bus.Life(), handler] {
      if (busLife.IsAlive()) bus.template Unsubscribe<Event>(handler);
    });
  }

 private:
  std::vector<std::function<void()>> m_Cleanups;
};

}  // namespace velmora

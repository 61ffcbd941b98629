#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "base/Delegate.h"

namespace velmora {

namespace detail {
int NextEventId();
}

// Stands for an event class within one run of the process.
template <class E>
int EventIdOf() {
  static const int id = detail::NextEventId();
  return id;
}

// An event of any class on its way to a handler.
struct BaseEventArgs {
  // Empty unless the event is exactly an E.
  template <class E>
  Ptr<const E> As() const {
    return Id == EventIdOf<E>() ? static_cast<const E*>(Payload) : nullptr;
  }

  int Id = 0;
  const void* Payload = nullptr;
};

struct EventPoolMode {
  bool AllowNoHandler = false;
  bool AllowMultiHandler = false;
  bool AllowDuplicateHandler = false;
};

// Handlers by event class, and a queue of events. Handlers run in the order of their subscription; one whose receiver
// or scope has ended drops out by itself. Any thread may `Fire`; everything else is for the main thread.
class EventPool : public virtual Trackable {
 public:
  template <class E>
  using Handler = Delegate<void(const E&)>;

  explicit EventPool(EventPoolMode mode) : m_Mode(mode) {}

  template <class E>
  void Subscribe(const Handler<E>& handler) {
    Add(EventIdOf<E>(), Handler<BaseEventArgs>::Adapt(handler, [handler](const BaseEventArgs& event) {
          handler(*static_cast<const E*>(event.Payload));
        }));
  }

  // Throws when the event has had handlers and this is not one of them.
  template <class E>
  void Unsubscribe(const Handler<E>& handler) {
    Remove(EventIdOf<E>(), handler);
  }

  template <class E>
  bool Check(const Handler<E>& handler) const {
    return Holds(EventIdOf<E>(), handler);
  }

  // Gets the events that have no handler.
  void SetDefaultHandler(Handler<BaseEventArgs> handler) { m_DefaultHandler = std::move(handler); }

  template <class E>
  void Fire(E event) {
    Enqueue(EventIdOf<E>(), {new E(std::move(event)), [](void* payload) { delete static_cast<E*>(payload); }});
  }

  template <class E>
  void FireNow(const E& event) {
    Deliver({EventIdOf<E>(), &event});
  }

  int Count(int id) const;
  // The number of event classes that have ever had a handler.
  int EventHandlerCount() const { return static_cast<int>(m_EventHandlers.size()); }
  int EventCount() const;

  // Delivers the queue, and what its handlers fire. When a handler throws, the later events stay queued.
  void DeliverQueued();
  // Drops the queue and every handler.
  void Reset();

 private:
  using Payload = std::unique_ptr<void, void (*)(void*)>;
  using HandlerList = std::vector<Handler<BaseEventArgs>>;

  struct Event {
    int Id;
    Payload EventArgs;
  };

  void Add(int id, Handler<BaseEventArgs> handler);
  void Remove(int id, const CallTarget& handler);
  bool Holds(int id, const CallTarget& handler) const;
  void Prune(HandlerList& handlers) const;
  void Enqueue(int id, Payload payload);
  void Deliver(const BaseEventArgs& event);
  bool CallHandlers(HandlerList& handlers, const BaseEventArgs& event);

  const EventPoolMode m_Mode;
  // While a delivery runs, a removed handler leaves an empty slot behind, so that positions stay valid.
  std::unordered_map<int, HandlerList> m_EventHandlers;
  int m_RunningDeliveries = 0;
  Handler<BaseEventArgs> m_DefaultHandler;

  mutable std::mutex m_QueueMutex;
  std::deque<Event> m_Events;
};

}  // namespace velmora

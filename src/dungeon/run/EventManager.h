#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "base/Ref.h"

namespace velmora::pve {

// One firing of an event. Events themselves are plain structs.
class BaseEvent {
  static int NextId();

 public:
  template <class E>
  static inline const int EventId = NextId();

  template <class E>
  static BaseEvent Of(E event) {
    return BaseEvent(EventId<E>, typeid(E), std::make_shared<E>(std::move(event)));
  }

  int Id() const { return m_Id; }
  const std::type_info& Type() const { return *m_Type; }

  // Empty when it is an event of another class.
  template <class E>
  Ptr<E> As() const {
    return m_Id == EventId<E> ? static_cast<E*>(m_Event.get()) : nullptr;
  }

 private:
  BaseEvent(int id, const std::type_info& type, std::shared_ptr<void> event)
      : m_Id(id), m_Type(&type), m_Event(std::move(event)) {}

  int m_Id;
  const std::type_info* m_Type;
  std::shared_ptr<void> m_Event;
};

// A queue of events and their handlers. The run has one, and its client another.
class EventManager {
 public:
  // `subscriber` only identifies the subscription. The handler must keep alive whatever it needs.
  template <class E, class Handler>
  void Subscribe(const void* subscriber, Handler handler) {
    Add(BaseEvent::EventId<E>, subscriber, [handler](const BaseEvent& event) { handler(*event.As<E>()); });
  }

  // For the manager's owner, which outlives it.
  template <class Owner, class E>
  void Subscribe(Owner* owner, void (Owner::*method)(E&)) {
    Subscribe<std::remove_const_t<E>>(owner, [owner, method](E& event) { (owner->*method)(event); });
  }

  // Throws when there is no such subscription.
  template <class E>
  void Unsubscribe(const void* subscriber) {
    Remove(BaseEvent::EventId<E>, subscriber);
  }

  void Fire(BaseEvent event) { m_Events.push_back(std::move(event)); }
  void FireNow(const BaseEvent& event);
  // Delivers what is queued now. Events that the handlers fire wait for the next call.
  void Update();
  int EventCount() const { return static_cast<int>(m_Events.size()); }
  void Shutdown();

 private:
  struct Subscription {
    const void* subscriber;
    std::function<void(const BaseEvent&)> handler;
  };
  // Never changed in place, so that a handler may subscribe and unsubscribe while it is being called.
  using Subscriptions = std::shared_ptr<const std::vector<Subscription>>;

  void Add(int id, const void* subscriber, std::function<void(const BaseEvent&)> handler);
  void Remove(int id, const void* subscriber);
  Subscriptions Find(int id) const;

  std::vector<Subscriptions> m_EventHandlers;
  std::vector<BaseEvent> m_Events;
};

}  // namespace velmora::pve

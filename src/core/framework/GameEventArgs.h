// An event is a plain struct whose base names its bus:
//
//   struct EAMarchStart : GameEventArgs<EAMarchStart> {
//     int64_t MarchId = 0;
//   };
//
//   EAMarchStart::Fire(id);  // or Fire({.MarchId = id})
//   WhileOpen().Subscribe<EAMarchStart>(this, &Self::OnMarchStart);
#pragma once

#include "core/framework/EventPool.h"

namespace velmora {

template <class E, EventPool& (*kBus)()>
struct BusEvent {
  using Handler = Delegate<void(const E&)>;

  static EventPool& Bus() { return kBus(); }
  static int EventId() { return EventIdOf<E>(); }

  // Queues the event for the bus's next delivery. The second form takes the fields in their order.
  static void Fire(E event) { Bus().Fire(std::move(event)); }
  template <class... Fields>
  static void Fire(Fields... fields) {
    Bus().Fire(E{{}, std::move(fields)...});
  }

  // Calls the handlers before it returns.
  static void FireNow(E event) { Bus().FireNow(event); }
  template <class... Fields>
  static void FireNow(Fields... fields) {
    Bus().FireNow(E{{}, std::move(fields)...});
  }

  // For as long as the receiver lives; a Scope subscribes for less. These take what a Delegate takes:
  // `(this, &Self::Method)`, `(this, lambda)` or a function.
  template <class... Callback>
  static void Subscribe(Callback... callback) {
    Bus().template Subscribe<E>(Handler(std::move(callback)...));
  }
  template <class... Callback>
  static void Unsubscribe(Callback... callback) {
    Bus().template Unsubscribe<E>(Handler(std::move(callback)...));
  }
  template <class... Callback>
  static bool IsSubscribed(Callback... callback) {
    return Bus().template Check<E>(Handler(std::move(callback)...));
  }
};

EventPool& CoreEventBus();

// The base of the events of `GameCore::Event()`.
template <class E>
using GameEventArgs = BusEvent<E, CoreEventBus>;

}  // namespace velmora

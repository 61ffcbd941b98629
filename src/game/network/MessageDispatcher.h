// A class handles server messages with public overloads of `On`, and lists them once:
//
//   using Handles = Messages<Msg::NsLogin, Msg::NsBlock>;
//   void On(const Msg::NsLogin& reply);
//   void On(const Msg::NsBlock& block);
//
//   HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/Scope.h"
#include "messages/Forward.h"
#include "messages/Packet.h"

namespace velmora {

template <class... Message>
struct Messages {};

// Calls the handlers of a message in the order of their registration. Registering a receiver twice is refused with an
// error in the log, as it would handle every message twice; removing what is not registered does nothing. A handler
// with a target id hears only what is dispatched with that id.
class MessageDispatcher {
 public:
  // For as long as the receiver lives.
  template <class Receiver>
  void AddHandler(Receiver* receiver, int64_t handlerId = 0) {
    AddAll(receiver, Lifetime(), handlerId, typename Receiver::Handles());
  }
  // Until the scope ends.
  template <class Receiver>
  void AddHandler(const Scope& scope, Receiver* receiver) {
    AddAll(receiver, scope.Life(), 0, typename Receiver::Handles());
  }
  void RemoveHandler(const Trackable* receiver) { Remove(receiver); }
  bool HasHandler(const Trackable* receiver) const { return Has(receiver); }

  // For a class whose overloads of `On` are static.
  template <class Class>
  void AddHandler() {
    AddAllStatic<Class>(typename Class::Handles());
  }
  template <class Class>
  void RemoveHandler() {
    Remove(&kClassKey<Class>);
  }
  template <class Class>
  bool HasHandler() const {
    return Has(&kClassKey<Class>);
  }

  // The receivers of a message, in the order in which they hear it; a class with static handlers is its key.
  std::vector<const void*> HandlersOf(int32_t messageId) const;
  std::vector<int32_t> HandledMessages() const;

 protected:
  void CallHandlers(const Msg::Packet& message, int64_t handlerId);

 private:
  using Callback = Delegate<void(const Msg::Packet&)>;

  struct HandlerCb {
    const void* Owner;
    int64_t HandlerId;
    Callback Call;
  };

  // Its address stands for the class.
  template <class Class>
  static inline char kClassKey = 0;

  // Through the address of the whole object, so that a receiver's header need only declare its messages.
  template <class Message>
  static const Message& Downcast(const Msg::Packet& message) {
    return *static_cast<const Message*>(dynamic_cast<const void*>(&message));
  }

  template <class Receiver, class... Message>
  void AddAll(Receiver* receiver, const Lifetime& scope, int64_t handlerId, Messages<Message...>) {
    const Trackable* owner = receiver;
    (Add(Msg::IdOf<Message>::kValue, {owner, handlerId, CallbackFor<Message>(receiver).Within(scope)}), ...);
  }

  template <class Message, class Receiver>
  static Callback CallbackFor(Receiver* receiver) {
    return {receiver, [receiver](const Msg::Packet& message) { receiver->On(Downcast<Message>(message)); }};
  }

  template <class Class, class... Message>
  void AddAllStatic(Messages<Message...>) {
    (Add(Msg::IdOf<Message>::kValue, {&kClassKey<Class>, 0, &CallStatic<Class, Message>}), ...);
  }

  template <class Class, class Message>
  static void CallStatic(const Msg::Packet& message) {
    Class::On(Downcast<Message>(message));
  }

  void Add(int32_t messageId, HandlerCb handler);
  void Remove(const void* owner);
  bool Has(const void* owner) const;

  std::unordered_map<int32_t, std::vector<HandlerCb>> m_MsgEntries;
};

}  // namespace velmora

#pragma once

#include "base/AppStatic.h"
#include "game/HotfixReferencePool.h"
#include "messages/Packet.h"

namespace velmora::Msg {

// Message objects for code that wants them pooled. Messages are values, so nothing in the client needs this, and
// what is fetched is never handed back: `Recycle` leaves the object to its last reference.
class MessagePool {
 public:
  static MessagePool& Instance() { return AppStatic<MessagePool>(); }

  template <std::derived_from<Packet> T>
  Ref<T> Fetch() const {
    return HotfixReferencePool::Acquire<T>();
  }
  // A class known only by its entry in the type table.
  Ref<Packet> Fetch(const PacketClass& type) const { return type.Create(); }

  void Recycle(const Ref<Packet>& /*message*/) const {}
};

}  // namespace velmora::Msg

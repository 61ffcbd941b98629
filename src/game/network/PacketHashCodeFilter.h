#pragma once

#include <map>
#include <vector>

#include "base/DateTime.h"
#include "messages/Packet.h"

namespace velmora::Msg {

// Holds back the repeats of a request for as long as its class asks. A repeat is dropped; or, if the class wants
// that, the newest one is parked and goes out later.
class PacketHashCodeFilter {
 public:
  bool CanSend(const Packet& packet);
  // The parked requests whose wait has ended.
  std::vector<Ref<Packet>> TakeDue(float deltaTime);
  void Reset() { *this = {}; }

 private:
  // Message id and hash code.
  using Key = std::pair<int32_t, int32_t>;

  struct WaitePacket {
    Key Of;
    float SecondsLeft;
    Ref<Packet> Request;
  };

  std::map<Key, DateTime> m_LastPassed;
  std::vector<WaitePacket> m_PacketPool;
};

}  // namespace velmora::Msg

#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "messages/Packet.h"

namespace velmora::Msg {

// Holds back the repeats of a request for as long as its class asks. A repeat is dropped; or, if the class wants
// that, the newest one is parked and goes out later. A sender may also have a held repeat parked until its window
// ends: that one then goes out as the first of a new window, so that one request of the key leaves in each.
class PacketHashCodeFilter {
 public:
  // Whether the request may go now. `park` keeps a held repeat until the filter allows it.
  bool CanSend(const Packet& packet, bool park = false);
  // When a request like this one may go next: now, or when its window ends.
  DateTime AllowedAt(const Packet& packet) const;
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
    // Parked by its sender until the window ends, by the clock that the window is counted on: it leaves then, and
    // starts the next window.
    std::optional<DateTime> WindowEnds;
  };

  static Key KeyOf(const Packet& packet) { return {packet.MessageId(), packet.GetPacketHashCode()}; }

  std::map<Key, DateTime> m_LastPassed;
  std::vector<WaitePacket> m_PacketPool;
};

}  // namespace velmora::Msg

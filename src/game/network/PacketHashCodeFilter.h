#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "base/DateTime.h"
#include "messages/Packet.h"

namespace velmora::Msg {

// Holds back the repeats of a request for as long as its class asks. A repeat is dropped; or, if the class wants
// that, the newest one is parked and goes out later. A sender may also have a held repeat parked until its window
// ends: that one then goes out as the first of a new window, so that one request of the key leaves in each.
//
// A request is a repeat only within the alliance it was sent in: the server answers an ask such as the alliance's
// page for the alliance the player is in, so the first ask after joining or founding another always leaves.
class PacketHashCodeFilter {
 public:
  // Whether the request may go now. `park` keeps a held repeat until the filter allows it.
  bool CanSend(const Packet& packet, bool park = false);
  // When a request like this one may go next: now, or when its window ends.
  DateTime AllowedAt(const Packet& packet) const;
  // The parked requests whose wait has ended.
  std::vector<Ref<Packet>> TakeDue(float deltaTime);
  void Reset() { *this = {}; }
  // The player's alliance, 0 for none, that later requests are sent in.
  void SetLeagueId(int64_t leagueId) { m_LeagueId = leagueId; }

 private:
  // Message id, hash code and the alliance it was sent in.
  using Key = std::tuple<int32_t, int32_t, int64_t>;

  struct WaitePacket {
    Key Of;
    float SecondsLeft;
    Ref<Packet> Request;
    // Parked by its sender until the window ends, by the clock that the window is counted on: it leaves then, and
    // starts the next window.
    std::optional<DateTime> WindowEnds;
  };

  Key KeyOf(const Packet& packet) const { return {packet.MessageId(), packet.GetPacketHashCode(), m_LeagueId}; }
  // Judged on one reading of the clock: a second reading, a tick later, would hold back a request never sent.
  DateTime AllowedAt(const Key& key, float filterSeconds, DateTime now) const;

  std::map<Key, DateTime> m_LastPassed;
  std::vector<WaitePacket> m_PacketPool;
  int64_t m_LeagueId = 0;
};

}  // namespace velmora::Msg

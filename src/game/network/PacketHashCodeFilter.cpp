#include "game/network/PacketHashCodeFilter.h"

#include <algorithm>

namespace velmora::Msg {

bool PacketHashCodeFilter::CanSend(const Packet& packet) {
  const Key key{packet.MessageId(), packet.GetPacketHashCode()};
  if (key.second == Packet::kNeverFiltered) return true;

  // In UTC, so that the end of summer time does not hold requests back for an hour.
  const DateTime now = Clock::UtcNow();
  const auto last = m_LastPassed.find(key);
  const auto parked = std::ranges::find(m_PacketPool, key, &WaitePacket::Of);
  if (last == m_LastPassed.end() || now - last->second >= TimeSpan::FromSeconds(packet.GetFilterSecond())) {
    m_LastPassed[key] = now;
    // The parked request is older than this one, and would undo it.
    if (parked != m_PacketPool.end()) m_PacketPool.erase(parked);
    return true;
  }

  if (parked != m_PacketPool.end()) {
    parked->Request = packet.Clone();
  } else if (packet.DelaySend()) {
    m_PacketPool.push_back({key, packet.GetFilterSecond(), packet.Clone()});
  }
  return false;
}

std::vector<Ref<Packet>> PacketHashCodeFilter::TakeDue(float deltaTime) {
  std::vector<Ref<Packet>> due;
  for (WaitePacket& parked : m_PacketPool) {
    parked.SecondsLeft -= deltaTime;
    if (parked.SecondsLeft <= 0) due.push_back(std::move(parked.Request));
  }
  std::erase_if(m_PacketPool, [](const WaitePacket& parked) { return !parked.Request; });
  return due;
}

}  // namespace velmora::Msg

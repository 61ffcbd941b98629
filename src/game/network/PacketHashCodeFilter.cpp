#include "game/network/PacketHashCodeFilter.h"

#include <algorithm>

namespace velmora::Msg {

// In UTC, so that the end of summer time does not hold requests back for an hour.
bool PacketHashCodeFilter::CanSend(const Packet& packet, bool park) {
  const Key key = KeyOf(packet);
  if (std::get<1>(key) == Packet::kNeverFiltered) return true;

  const DateTime now = Clock::UtcNow();
  const DateTime allowed = AllowedAt(key, packet.GetFilterSecond(), now);
  const auto parked = std::ranges::find(m_PacketPool, key, &WaitePacket::Of);
  if (now >= allowed) {
    m_LastPassed[key] = now;
    // The parked request is older than this one, and would undo it.
    if (parked != m_PacketPool.end()) m_PacketPool.erase(parked);
    return true;
  }

  if (parked != m_PacketPool.end()) {
    // The newest goes, when the oldest would have.
    parked->Request = packet.Clone();
    if (park && !parked->WindowEnds) parked->WindowEnds = allowed;
  } else if (park || packet.DelaySend()) {
    m_PacketPool.push_back(
        {key, packet.GetFilterSecond(), packet.Clone(), park ? std::optional(allowed) : std::nullopt});
  }
  return false;
}

DateTime PacketHashCodeFilter::AllowedAt(const Packet& packet) const {
  return AllowedAt(KeyOf(packet), packet.GetFilterSecond(), Clock::UtcNow());
}

DateTime PacketHashCodeFilter::AllowedAt(const Key& key, float filterSeconds, DateTime now) const {
  if (std::get<1>(key) == Packet::kNeverFiltered) return now;
  const auto last = m_LastPassed.find(key);
  if (last == m_LastPassed.end()) return now;
  return std::max(now, last->second + TimeSpan::FromSeconds(filterSeconds));
}

std::vector<Ref<Packet>> PacketHashCodeFilter::TakeDue(float deltaTime) {
  const DateTime now = Clock::UtcNow();
  std::vector<Ref<Packet>> due;
  for (WaitePacket& parked : m_PacketPool) {
    parked.SecondsLeft -= deltaTime;
    if (parked.WindowEnds ? now < *parked.WindowEnds : parked.SecondsLeft > 0) continue;
    if (parked.WindowEnds) m_LastPassed[parked.Of] = now;
    due.push_back(std::move(parked.Request));
  }
  std::erase_if(m_PacketPool, [](const WaitePacket& parked) { return !parked.Request; });
  return due;
}

}  // namespace velmora::Msg

/*
 * Turns the events of one channel into actions of the game, and passes messages between the two.
 * `Initialize` binds both directions, and the reactions may use the channel handle only from then
 * until `Shutdown`. Trouble ends in `Close`, whose closed event then brings the news to the game
 * through `OnNetworkClosed`, so that there is one path for a lost connection.
 */
#include "game/network/VelmoraNetworkChannelHelper.h"

#include "base/Crc32.h"
#include "base/Log.h"
#include "engine/app/DeviceInfo.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Session.h"

namespace velmora {
namespace {

// At the default interval of 30 s and with a silent server, heartbeats leave at about 30, 60 and
// 90 s. The second reports one miss and opens the wait image; the third reports two and closes the
// channel.
constexpr int kMissesBeforeClosing = 2;

}  // namespace

VelmoraNetworkChannelHelper::VelmoraNetworkChannelHelper(HotFixNetworkHelper& netHelper) : m_NetHelper(netHelper) {}

template <class Event>
void VelmoraNetworkChannelHelper::React(void (VelmoraNetworkChannelHelper::*reaction)(const Event&)) {
  // Events of every channel arrive here, so those of others are filtered out before the reaction
  // runs.
  m_WhileBound.Subscribe<Event>(this, [this, reaction](const Event& event) {
    if (event.NetworkChannel == m_NetworkChannel) (this->*reaction)(event);
  });
}

void VelmoraNetworkChannelHelper::Initialize(NetworkChannel& channel) {
  m_NetworkChannel = channel;
  // From here on, what the game sends goes straight into `NetworkChannel::Send`, which queues it
  // for the next update.
  m_NetHelper->OnSend = {&channel, &NetworkChannel::Send};
  React(&VelmoraNetworkChannelHelper::OnNetworkConnected);
  React(&VelmoraNetworkChannelHelper::OnNetworkClosed);
  React(&VelmoraNetworkChannelHelper::OnNetworkMissHeartBeat);
  React(&VelmoraNetworkChannelHelper::OnNetworkError);
}

void VelmoraNetworkChannelHelper::Shutdown() {
  // Subscriptions end before the handle is cleared, because the reactions dereference it.
  m_WhileBound.End();
  m_NetworkChannel = nullptr;
}

bool VelmoraNetworkChannelHelper::SendHeartBeat() {
  m_NetHelper->SendHeartBeat();
  // The channel reports a missed heartbeat only when this is true, so a constant true keeps the
  // count of misses effective.
  return true;
}

void VelmoraNetworkChannelHelper::Dispatch(const Msg::Packet& message) { m_NetHelper->Dispatch(message); }

void VelmoraNetworkChannelHelper::Skipped(const Msg::SCPacketHeader& header) {
  // Only the id and the length can be passed on, as the body was never kept.
  m_NetHelper->OnSkipped(header.Id, header.PacketLength);
}

void VelmoraNetworkChannelHelper::OnNetworkConnected(const NetworkConnectedEventArgs&) {
  const NetworkChannel& channel = *m_NetworkChannel;
  // The event is a frame old, and the server may have hung up since.
  if (!channel.Connected()) return;
  // The address getters throw on a channel without a connection, which is why the check above has
  // to come first.
  Log::Info("Network channel '{0}' connected, local address '{1}:{2}', remote address '{3}:{4}'.", channel.Name(),
            channel.LocalIPAddress(), channel.LocalPort(), channel.RemoteIPAddress(), channel.RemotePort());
  const std::string& deviceId = DeviceInfo::Instance().UniqueId;
  // The id would let anyone who reads the log play as this device's guest, and the hash tells devices apart as well.
  Log::Info("deviceUniqueIdentifier: {0}, hash: {1}", "***", static_cast<int32_t>(Crc32(deviceId)));
}

void VelmoraNetworkChannelHelper::OnNetworkClosed(const NetworkClosedEventArgs& event) {
  Log::Info("Network channel '{0}' closed{1}.", m_NetworkChannel->Name(), event.ByServer ? " by the server" : "");
  m_NetHelper->OnNetWorkClose(event.ByServer);
}

void VelmoraNetworkChannelHelper::OnNetworkMissHeartBeat(const NetworkMissHeartBeatEventArgs& event) {
  Log::Info("Network channel '{0}' miss heart beat '{1}' times.", m_NetworkChannel->Name(), event.MissCount);
  if (event.MissCount < kMissesBeforeClosing) {
    m_NetHelper->OpenWaitImage();
  } else {
    // This ends in a closed event with `ByServer` false, though it was the server that fell
    // silent.
    m_NetworkChannel->Close();
  }
}

void VelmoraNetworkChannelHelper::OnNetworkError(const NetworkErrorEventArgs& event) {
  Log::Info("Network channel '{0}' error, error code is '{1}', error message is '{2}'.", m_NetworkChannel->Name(),
            event.ErrorCode, event.ErrorMessage);
  // A failed link stays in the channel, doing nothing, until it is closed here. When `Connect`
  // refused the address there is no link, so `Close` does nothing and no closed event follows.
  m_NetworkChannel->Close();
}

}  // namespace velmora

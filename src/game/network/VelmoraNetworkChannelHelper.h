/*
 * Declares the link between one channel and the game's network helper. The channel calls the
 * overrides directly, while incidents come back as events, to which the helper is subscribed
 * between `Initialize` and `Shutdown`.
 */
#pragma once

#include "base/Scope.h"
#include "game/network/NetworkChannel.h"

namespace velmora {

class HotFixNetworkHelper;

// Joins the channel to the game, and decides what a network incident means for the player.
class VelmoraNetworkChannelHelper : public INetworkChannelHelper {
 public:
  explicit VelmoraNetworkChannelHelper(HotFixNetworkHelper& netHelper);

  void Initialize(NetworkChannel& channel) override;
  void Shutdown() override;
  bool SendHeartBeat() override;
  void Dispatch(const Msg::Packet& message) override;
  void Skipped(const Msg::SCPacketHeader& header) override;

 private:
  // Subscribes a member function to an event type, for this helper's channel only.
  template <class Event>
  void React(void (VelmoraNetworkChannelHelper::*reaction)(const Event&));

  void OnNetworkConnected(const NetworkConnectedEventArgs& event);
  void OnNetworkClosed(const NetworkClosedEventArgs& event);
  void OnNetworkMissHeartBeat(const NetworkMissHeartBeatEventArgs& event);
  void OnNetworkError(const NetworkErrorEventArgs& event);

  Handle<HotFixNetworkHelper> m_NetHelper;
  // Also the filter for incoming events, so it must be set before one arrives.
  Handle<NetworkChannel> m_NetworkChannel;
  // Holds the subscriptions; ending it drops them together.
  Scope m_WhileBound;
};

}  // namespace velmora

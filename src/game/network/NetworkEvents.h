/*
 * Carries what happens on a connection to whoever listens. Listeners subscribe by event type, not
 * by channel, so each event holds a handle to its channel for them to compare.
 */
#pragma once

#include <string>

#include "base/Enum.h"
#include "base/UserData.h"
#include "game/HotfixGameEventArgs.h"

namespace velmora {

class NetworkChannel;

VELMORA_ENUM(NetworkErrorCode, AddressFamilyError, SocketError, SerializeError, DeserializePacketHeaderError,
             DeserializePacketError, ConnectError, SendError, ReceiveError);

struct NetworkConnectedEventArgs : HotfixGameEventArgs<NetworkConnectedEventArgs> {
  Handle<velmora::NetworkChannel> NetworkChannel;
  // What the caller gave to `NetworkChannel::Connect`, handed back unread.
  velmora::UserData UserData;
};

struct NetworkClosedEventArgs : HotfixGameEventArgs<NetworkClosedEventArgs> {
  Handle<velmora::NetworkChannel> NetworkChannel;
  // The server ended the stream; otherwise the client closed it, on request or after an error.
  bool ByServer = false;
};

struct NetworkMissHeartBeatEventArgs : HotfixGameEventArgs<NetworkMissHeartBeatEventArgs> {
  Handle<velmora::NetworkChannel> NetworkChannel;
  // Heartbeats sent since the last frame came, not counting the one just sent: the first raises no
  // event, the second reports 1, the third 2.
  int MissCount = 0;
};

struct NetworkErrorEventArgs : HotfixGameEventArgs<NetworkErrorEventArgs> {
  Handle<velmora::NetworkChannel> NetworkChannel;
  // `Connect` and `Send` report AddressFamilyError and SocketError at once; failures of a running
  // link wait until its received messages are delivered.
  NetworkErrorCode ErrorCode{};
  std::string ErrorMessage;
};

}  // namespace velmora

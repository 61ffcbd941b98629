#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "game/network/Frames.h"
#include "game/network/NetworkEvents.h"
#include "game/network/TcpSocket.h"

namespace velmora {

// What a channel leaves to the game.
class INetworkChannelHelper : public Trackable {
 public:
  virtual void Initialize(NetworkChannel& channel) = 0;
  virtual void Shutdown() = 0;
  // True when a heartbeat was queued.
  virtual bool SendHeartBeat() = 0;
  virtual void Dispatch(const Msg::Packet& message) = 0;
  // A message that was stepped over for its size, in its turn among the others.
  virtual void Skipped(const Msg::SCPacketHeader&) {}
};

// A connection to the game server. All of its work happens in `Update`, on the main thread, and it reports through
// the events of NetworkEvents.h. After an error it stands still until somebody closes it; it never reconnects.
class NetworkChannel : public Trackable {
 public:
  static constexpr float DefaultHeartBeatInterval = 30;
  // The messages read and not yet delivered, at most: the stream waits while they do, so that one frame delivers no
  // more than this, and a handler that throws at every message lets none pile up.
  static constexpr int MostMessagesWaiting = 1024;

  NetworkChannel(std::string name, Ref<INetworkChannelHelper> helper);

  // Closes the current connection first.
  void Connect(const std::string& ipAddress, int port, UserData userData = {});
  // Drops the requests that have not left and the messages that have not been delivered.
  void Close();
  // A request may be queued while the connection is still being made.
  void Send(const Msg::Packet& head, const Msg::Packet& body);

  void Update(float realElapseSeconds);
  void Shutdown();

  const std::string& Name() const { return m_Name; }
  bool Connected() const { return m_Link && m_Link->State == LinkState::Active; }
  velmora::NetworkType NetworkType() const { return m_NetworkType; }

  // These throw without a connection.
  std::string LocalIPAddress() const { return Socket().Local().Address; }
  int LocalPort() const { return Socket().Local().Port; }
  std::string RemoteIPAddress() const { return Socket().Remote().Address; }
  int RemotePort() const { return Socket().Remote().Port; }

  // Requests waiting, and batches sent; messages waiting, and frames read.
  int SendPacketCount() const { return m_Link ? m_Link->QueuedRequests : 0; }
  int SentPacketCount() const { return m_Link ? m_Link->SentBatches : 0; }
  int ReceivePacketCount() const { return m_Link ? static_cast<int>(m_Link->Received.size()) : 0; }
  int ReceivedPacketCount() const { return m_Link ? m_Link->ReceivedFrames : 0; }

  // Heartbeats since the last frame from the server, and real time since the last heartbeat.
  int MissHeartBeatCount() const { return m_Link ? m_Link->MissHeartBeatCount : 0; }
  float HeartBeatElapseSeconds() const { return m_Link ? m_Link->HeartBeatElapseSeconds : 0; }
  // Bytes of a message stepped over for its size that have not come yet.
  size_t SkippedBytesToCome() const { return m_Link ? m_Link->Reader.SkippedBytesToCome() : 0; }

  // Zero switches the heartbeat off. It is also how long the rest of a message that is stepped over may take.
  float HeartBeatInterval = DefaultHeartBeatInterval;
  // How long the rest of a message that is stepped over may stop coming, on the same unscaled time as the heartbeat.
  static constexpr float SkippedRestMostSilentSeconds = 4;
  bool ResetHeartBeatElapseSecondsWhenReceivePacket = false;

 private:
  enum class LinkState { Connecting, Active, Failed };

  // Everything that belongs to one connection, so that nothing of it reaches the next.
  struct Link {
    explicit Link(const EndPoint& remote) : Socket(remote) {}

    TcpSocket Socket;
    LinkState State = LinkState::Connecting;
    UserData ConnectUserData;

    std::string Unsent;
    FrameReader Reader;
    // A skipped message stands as its header.
    std::deque<std::variant<Ref<Msg::Packet>, Msg::SCPacketHeader>> Received;
    // How the connection ended. It is reported only when everything received before has been delivered.
    bool EndOfStream = false;
    std::optional<NetworkErrorEventArgs> Failure;

    int QueuedRequests = 0;
    int SentBatches = 0;
    int ReceivedFrames = 0;
    int MissHeartBeatCount = 0;
    float HeartBeatElapseSeconds = 0;
    // The message being stepped over, by its number among those skipped, how long its rest has been awaited, and
    // since when no byte of it has come.
    int AwaitedSkip = 0;
    float AwaitedSkipSeconds = 0;
    size_t AwaitedSkipBytes = 0;
    float AwaitedSkipSilentSeconds = 0;
  };

  const TcpSocket& Socket() const;
  void CloseLink(bool byServer);
  void PollConnect(Link& link);
  void ProcessSend(Link& link);
  void ProcessReceive(Link& link);
  // Takes frames while fewer than MostMessagesWaiting are counted, from `waiting` on; gives the count then.
  int ParseFrames(Link& link, int waiting);
  void UpdateHeartBeat(Link& link, float realElapseSeconds);
  void AwaitSkippedRest(Link& link, float realElapseSeconds);
  void Fail(Link& link, NetworkErrorCode code, std::string message);
  void ReportError(NetworkErrorCode code, std::string message);

  const std::string m_Name;
  const Ref<INetworkChannelHelper> m_Helper;
  velmora::NetworkType m_NetworkType = NetworkType::Unknown;
  Ref<Link> m_Link;
};

using INetworkChannel = NetworkChannel;

}  // namespace velmora

#include "game/network/NetworkChannel.h"

#include <array>
#include <system_error>

#include "base/Format.h"

namespace velmora {
namespace {

constexpr size_t kReadSize = 16 * 1024;
// Bounds a frame's reads, however fast the server sends; the messages taken from them have a bound of their own,
// since the smallest cost far more to handle than their bytes to read.
constexpr int kMaxReadsPerUpdate = 128;

}  // namespace

NetworkChannel::NetworkChannel(std::string name, Ref<INetworkChannelHelper> helper)
    : m_Name(std::move(name)), m_Helper(std::move(helper)) {
  m_Helper->Initialize(*this);
}

void NetworkChannel::Connect(const std::string& ipAddress, int port, UserData userData) {
  Close();
  const velmora::NetworkType type = TcpSocket::TypeOf(ipAddress);
  if (type == NetworkType::Unknown) {
    return ReportError(NetworkErrorCode::AddressFamilyError, Format("Not supported address family '{0}'.", type));
  }
  m_NetworkType = type;
  try {
    m_Link = MakeRef<Link>(EndPoint{ipAddress, port});
  } catch (const std::system_error&) {
    return ReportError(NetworkErrorCode::SocketError, "Initialize network channel failure.");
  }
  m_Link->ConnectUserData = std::move(userData);
}

void NetworkChannel::Close() { CloseLink(false); }

void NetworkChannel::CloseLink(bool byServer) {
  if (!m_Link) return;
  m_Link = nullptr;
  NetworkClosedEventArgs::Fire(this, byServer);
}

void NetworkChannel::Shutdown() {
  Close();
  m_Helper->Shutdown();
}

void NetworkChannel::Send(const Msg::Packet& head, const Msg::Packet& body) {
  if (!m_Link) return ReportError(NetworkErrorCode::SocketError, "You must connect first.");
  AppendClientFrame(head, body, m_Link->Unsent);
  ++m_Link->QueuedRequests;
}

const TcpSocket& NetworkChannel::Socket() const {
  if (!m_Link) throw ClientCoreException("You must connect first.");
  return m_Link->Socket;
}

void NetworkChannel::Update(float realElapseSeconds) {
  // Held, because a handler may close the channel or connect it anew.
  const Ref<Link> link = m_Link;
  if (!link || link->State == LinkState::Failed) return;
  if (link->State == LinkState::Connecting) PollConnect(*link);
  if (link->State == LinkState::Active) {
    ProcessSend(*link);
    ProcessReceive(*link);
  }

  while (!link->Received.empty()) {
    const auto received = std::move(link->Received.front());
    link->Received.pop_front();
    if (const auto* message = std::get_if<Ref<Msg::Packet>>(&received)) {
      m_Helper->Dispatch(**message);
    } else {
      m_Helper->Skipped(std::get<Msg::SCPacketHeader>(received));
    }
    if (link != m_Link) return;
  }

  if (link->EndOfStream) {
    CloseLink(true);
  } else if (link->Failure) {
    link->State = LinkState::Failed;
    NetworkErrorEventArgs::Fire(*link->Failure);
  } else if (link->State == LinkState::Active) {
    UpdateHeartBeat(*link, realElapseSeconds);
    AwaitSkippedRest(*link, realElapseSeconds);
  }
}

void NetworkChannel::PollConnect(Link& link) {
  try {
    if (!link.Socket.PollConnect()) return;
  } catch (const std::system_error& error) {
    return Fail(link, NetworkErrorCode::ConnectError, error.what());
  }
  link.State = LinkState::Active;
  NetworkConnectedEventArgs::Fire(this, link.ConnectUserData);
}

void NetworkChannel::ProcessSend(Link& link) {
  if (link.Unsent.empty() || link.Failure) return;
  try {
    link.Unsent.erase(0, link.Socket.Write(link.Unsent));
  } catch (const std::system_error& error) {
    return Fail(link, NetworkErrorCode::SendError, error.what());
  }
  link.QueuedRequests = 0;
  if (link.Unsent.empty()) ++link.SentBatches;
}

void NetworkChannel::ProcessReceive(Link& link) {
  // After a failed send the server's last words may still be waiting; after any other failure nothing is.
  if (link.Failure && link.Failure->ErrorCode != NetworkErrorCode::SendError) return;
  std::array<char, kReadSize> buffer;
  try {
    // What an earlier update left for the bound comes first, though nothing more may come.
    int waiting = ParseFrames(link, static_cast<int>(link.Received.size()));
    for (int read = 0; read < kMaxReadsPerUpdate && waiting < MostMessagesWaiting; ++read) {
      const std::optional<size_t> count = link.Socket.Read(buffer);
      link.EndOfStream = !count;
      if (count.value_or(0) == 0) return;
      link.Reader.Append({buffer.data(), *count});
      waiting = ParseFrames(link, waiting);
    }
  } catch (const FrameError& error) {
    Fail(link, error.Code, error.what());
  } catch (const std::system_error& error) {
    Fail(link, NetworkErrorCode::ReceiveError, error.what());
  }
}

int NetworkChannel::ParseFrames(Link& link, int waiting) {
  for (; waiting < MostMessagesWaiting; ++waiting) {
    const auto message = link.Reader.Next();
    if (!message) break;
    for (const Msg::SCPacketHeader& skipped : link.Reader.TakeSkipped()) link.Received.emplace_back(skipped);
    ++link.ReceivedFrames;
    link.MissHeartBeatCount = 0;
    if (ResetHeartBeatElapseSecondsWhenReceivePacket) link.HeartBeatElapseSeconds = 0;
    if (*message) link.Received.emplace_back(*message);
  }
  for (const Msg::SCPacketHeader& skipped : link.Reader.TakeSkipped()) link.Received.emplace_back(skipped);
  return waiting;
}

void NetworkChannel::UpdateHeartBeat(Link& link, float realElapseSeconds) {
  if (HeartBeatInterval <= 0) return;
  link.HeartBeatElapseSeconds += realElapseSeconds;
  if (link.HeartBeatElapseSeconds < HeartBeatInterval) return;
  link.HeartBeatElapseSeconds = 0;
  const int missed = link.MissHeartBeatCount++;
  if (m_Helper->SendHeartBeat() && missed > 0) NetworkMissHeartBeatEventArgs::Fire(this, missed);
}

// A header that declares a long message and is followed by nothing would leave the client deaf for as long as the
// server likes. A server writes a message whole, so a rest that stops coming for a few seconds is a dead or broken
// peer; and however it trickles, the rest of a message that is stepped over has one heartbeat's time in all. Either
// way the connection ends, so that the procedures log in again.
void NetworkChannel::AwaitSkippedRest(Link& link, float realElapseSeconds) {
  const size_t toCome = link.Reader.SkippedBytesToCome();
  if (toCome == 0) return;
  if (link.AwaitedSkip != link.Reader.Skipped()) {
    link.AwaitedSkip = link.Reader.Skipped();
    link.AwaitedSkipSeconds = 0;
    link.AwaitedSkipBytes = 0;
  }
  link.AwaitedSkipSeconds += realElapseSeconds;
  // The frame in which bytes came is not silent, however long it was.
  if (toCome != link.AwaitedSkipBytes) {
    link.AwaitedSkipBytes = toCome;
    link.AwaitedSkipSilentSeconds = 0;
  } else {
    link.AwaitedSkipSilentSeconds += realElapseSeconds;
  }
  const float deadline = HeartBeatInterval > 0 ? HeartBeatInterval : DefaultHeartBeatInterval;
  if (link.AwaitedSkipSeconds >= deadline) {
    Fail(link, NetworkErrorCode::ReceiveError,
         Format("{0} bytes of a message that is stepped over did not come within {1} s.", toCome, deadline));
  } else if (link.AwaitedSkipSilentSeconds >= SkippedRestMostSilentSeconds) {
    Fail(link, NetworkErrorCode::ReceiveError,
         Format("{0} bytes of a message that is stepped over stopped coming for {1} s.", toCome,
                SkippedRestMostSilentSeconds));
  }
}

void NetworkChannel::Fail(Link& link, NetworkErrorCode code, std::string message) {
  link.Failure = {.NetworkChannel = this, .ErrorCode = code, .ErrorMessage = std::move(message)};
}

void NetworkChannel::ReportError(NetworkErrorCode code, std::string message) {
  NetworkErrorEventArgs::Fire(this, code, std::move(message));
}

}  // namespace velmora

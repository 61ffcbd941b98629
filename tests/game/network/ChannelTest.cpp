#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <limits>
#include <thread>

#include "base/Strings.h"
#include "game/network/NetworkChannel.h"
#include "game/support/GameFixture.h"
#include "game/support/NetworkTestAccess.h"
#include "messages/PBTypeDB.h"
#include "messages/Session.h"
#include "messages/Snapshot.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// Frames of a millisecond's sleep each: only five minutes without the awaited bytes end a wait, as a hang, so that a
// loaded machine is never taken for one.
constexpr int kHangFrames = 300'000;

using asio::ip::tcp;
using testing::ElementsAre;
using testing::IsEmpty;

std::string Hex(std::string_view digits) {
  std::string bytes;
  for (const std::string& pair : Split(digits, ' ')) bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
  return bytes;
}

std::string Frame(const Msg::Packet& message) {
  std::string frame;
  AppendServerFrame(message, frame);
  return frame;
}

std::string Header(int32_t length, int32_t id) {
  std::string header;
  Msg::SCPacketHeader{length, id}.WriteTo(header);
  return header;
}

// The real channel against a socket that the test plays by hand.
struct ChannelTest : GameFixture {
  using Handles = Messages<Msg::NsHeartBeat, Msg::NsBlock>;

  ChannelTest() {
    UseRealChannel();
    m_Net.AddHandler(this);
    m_Scope.Subscribe<HotFixNetworkHelper::EANetWorkClose>(this, [this] { m_Heard.push_back("closed"); });
    m_Scope.Subscribe<NetworkErrorEventArgs>(
        this, [this](const NetworkErrorEventArgs& error) { m_Heard.push_back(EnumName(error.ErrorCode)); });
  }

  void On(const Msg::NsHeartBeat& beat) { m_Heard.push_back(std::to_string(beat.ServerTicks)); }
  void On(const Msg::NsBlock&) {
    m_Heard.push_back("block");
    m_OnBlock();
  }

  void Connect() {
    m_Channel.Connect("127.0.0.1", m_Acceptor.local_endpoint().port());
    m_Server = m_Acceptor.accept();
    m_Server.set_option(tcp::no_delay(true));
    Await([&] { return m_Channel.Connected(); });
  }

  // Frames without time, so that a slow machine changes nothing.
  void Await(const std::function<bool()>& condition) {
    for (int frame = 0; frame < kHangFrames && !condition(); ++frame) {
      Step(0);
      if (frame > 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(condition());
  }

  std::vector<std::string> Hear(size_t count) {
    Await([&] { return m_Heard.size() >= count; });
    return std::exchange(m_Heard, {});
  }

  void Write(std::string_view bytes) { asio::write(m_Server, asio::buffer(bytes)); }

  std::string Read(size_t count) {
    Await([&] { return m_Server.available() >= count; });
    std::string bytes(m_Server.available(), 0);
    asio::read(m_Server, asio::buffer(bytes));
    return bytes;
  }

  HotFixNetworkHelper& m_Net = HotfixMain::NetHelper();
  NetworkChannel& m_Channel = HotfixMain::NetworkChannel();
  std::vector<std::string> m_Heard;
  Action m_OnBlock;
  asio::io_context m_Context;
  tcp::acceptor m_Acceptor{m_Context, {asio::ip::address_v4::loopback(), 0}};
  tcp::socket m_Server{m_Context};
};

TEST_F(ChannelTest, RequestsAreFramedByteForByte) {
  const std::string noGrid = "10 FF FF FF FF FF FF FF FF FF 01 ";
  const std::string id = "28 98 A3 C4 AF F8 FF FF FF FF 01";
  m_Channel.Connect("127.0.0.1", m_Acceptor.local_endpoint().port());
  NetworkTestAccess::Send(m_Net, Msg::NcHeartBeat());
  NetworkTestAccess::Send(m_Net, Msg::NcHeartBeat(), 100020000002);
  m_Net.CurrentLeagueId = [] { return 5; };
  m_Net.OnLeagueChange();
  NetworkTestAccess::Send(m_Net, Msg::NcHeartBeat());
  m_Server = m_Acceptor.accept();

  const std::string expected = Hex("1A 00 00 00 " + noGrid + id + " 16 00 00 00 10 82 AA A0 CD F4 02 " + id +
                                   " 1C 00 00 00 " + noGrid + "18 05 " + id);
  EXPECT_EQ(Read(expected.size()), expected);

  NetworkTestAccess::Send(m_Net, Msg::NcLogin({.Token = "abc"}));
  EXPECT_THAT(Read(35), testing::EndsWith(Hex("30 05 0A 03") + "abc"));
}

TEST_F(ChannelTest, FramesArriveAByteAtATimeOrManyAtOnce) {
  const std::string stream = Hex("12 00 00 00 70 90 5F A2 08 80 80 CC B5 EA B3 A8 ED 08") + Header(11, 12345) + "abc" +
                             Header(8, 0) + Header(8, Msg::NsHeartBeat::kId);
  Connect();
  for (const char byte : stream) {
    Write({&byte, 1});
    Step(0);
  }
  EXPECT_THAT(Hear(2), ElementsAre("638000000000000000", "0"));
  Write(stream + stream);
  EXPECT_THAT(Hear(4), ElementsAre("638000000000000000", "0", "638000000000000000", "0"));
  EXPECT_TRUE(m_Log.Contains("MsgId:12345 not exist"));
  EXPECT_TRUE(m_Channel.Connected());
}

TEST_F(ChannelTest, ABrokenFrameClosesTheChannelAfterWhatCameBeforeIt) {
  const std::pair<std::string, const char*> cases[] = {
      {Header(-1, 1), "DeserializePacketHeaderError"},
      {Header(7, Msg::NsBlock::kId), "DeserializePacketHeaderError"},
      // Past what may be stepped over, the length is taken for a stream out of step at once, without its body.
      {Header(std::numeric_limits<int32_t>::max(), Msg::NsHeartBeat::kId), "DeserializePacketHeaderError"},
      {Header(FrameReader::kMostSkipped + 1, Msg::NsHeartBeat::kId), "DeserializePacketHeaderError"},
      {Header(9, Msg::NsHeartBeat::kId) + Hex("08"), "DeserializePacketError"},
  };
  for (const auto& [broken, error] : cases) {
    Connect();
    Write(Frame(Msg::NsBlock()) + broken + Frame(Msg::NsBlock()));
    EXPECT_THAT(Hear(3), ElementsAre("block", error, "closed"));
  }
}

// A message too long to take costs only itself: it is named with its size, and the stream goes on after it.
TEST_F(ChannelTest, AMessageOverTheLimitIsSkippedAndTheRestArrive) {
  Connect();
  const int32_t length = PBUtil::MAX_SIZE + 5000;
  Write(Frame(Msg::NsBlock()) + Header(length, Msg::NsBlock::kId));
  const std::string chunk(64 << 10, '\x08');
  for (int32_t left = length - 8; left > 0; left -= static_cast<int32_t>(chunk.size())) {
    Write(std::string_view(chunk).substr(0, static_cast<size_t>(std::min<int32_t>(left, std::ssize(chunk)))));
    Step(0);
  }
  Write(Frame(Msg::NsHeartBeat()) + Frame(Msg::NsBlock()));
  EXPECT_THAT(Hear(3), ElementsAre("block", "0", "block"));
  EXPECT_TRUE(m_Log.Contains("Skipped Msg.NsBlock of " + std::to_string(length) + " bytes"));
  EXPECT_TRUE(m_Channel.Connected());
}

// A server writes a message whole, so the rest of one that is stepped over must keep coming: a few seconds without a
// byte of it cost the connection, and so does a rest that, however it trickles, has not all come within one
// heartbeat's time. A rest that comes whole lets the next message through, and a second such header starts its own
// count.
TEST_F(ChannelTest, TheRestOfASkippedMessageMustKeepComingAndComeWithinAHeartbeat) {
  const int32_t longest = FrameReader::kMostSkipped;
  const int32_t shortest = PBUtil::MAX_SIZE + 8;
  // Waits by frames without time until the channel has read the bytes.
  const auto deliver = [&](std::string_view bytes) {
    const size_t before = m_Channel.SkippedBytesToCome();
    Write(bytes);
    Await([&] { return m_Channel.SkippedBytesToCome() != before; });
  };
  struct Case {
    const char* name;
    std::function<void()> play;
    std::vector<std::string> heard;
    std::string logged;
  };
  const Case cases[] = {
      {"nothing after the header",
       [&] {
         deliver(Header(longest, Msg::NsBlock::kId));
         for (int second = 1; second < 4; ++second) Step(1);
         Step(0);
         EXPECT_THAT(m_Heard, IsEmpty());
         Step(1);
       },
       {"ReceiveError", "closed"},
       std::to_string(longest - 8) + " bytes of a message that is stepped over stopped coming for 4 s."},
      {"a byte every second",
       [&] {
         deliver(Header(longest, Msg::NsBlock::kId));
         for (int second = 1; second < 30; ++second) {
           deliver("\x08");
           Step(1);
         }
         Step(0);
         EXPECT_THAT(m_Heard, IsEmpty());
         deliver("\x08");
         Step(1);
       },
       {"ReceiveError", "closed"},
       std::to_string(longest - 38) + " bytes of a message that is stepped over did not come within 30 s."},
      {"the rest whole, twice",
       [&] {
         deliver(Header(shortest, Msg::NsBlock::kId));
         Step(3);
         deliver(std::string(shortest - 8, '\x08') + Header(shortest + 1, Msg::NsBlock::kId));
         Step(3);
         Write(std::string(shortest - 7, '\x08') + Frame(Msg::NsBlock()));
       },
       {"block"},
       "Skipped Msg.NsBlock of " + std::to_string(shortest) + " bytes"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Connect();
    test.play();
    EXPECT_EQ(Hear(test.heard.size()), test.heard);
    EXPECT_TRUE(m_Log.Contains(test.logged)) << test.logged;
  }
  EXPECT_TRUE(m_Channel.Connected());
}

// The smallest messages cost far more to handle than to read, so a frame delivers a bounded number of them; the rest
// follow in order in the next frames, though nothing more comes.
TEST_F(ChannelTest, AFloodOfSmallMessagesIsSpreadOverFrames) {
  const size_t most = NetworkChannel::MostMessagesWaiting;
  Connect();
  std::string flood;
  for (int64_t ticks = 1; ticks <= 4 * NetworkChannel::MostMessagesWaiting; ++ticks)
    flood += Frame(Msg::NsHeartBeat({.ServerTicks = ticks}));
  Write(flood + Frame(Msg::NsBlock()));
  size_t busiest = 0;
  for (int frame = 0; frame < kHangFrames && m_Heard.size() <= 4 * most; ++frame) {
    const size_t before = m_Heard.size();
    Step(0);
    busiest = std::max(busiest, m_Heard.size() - before);
    if (frame > 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_LE(busiest, most);
  ASSERT_EQ(m_Heard.size(), 4 * most + 1);
  for (size_t index = 0; index < 4 * most; ++index) ASSERT_EQ(m_Heard[index], std::to_string(1 + index));
  EXPECT_EQ(m_Heard.back(), "block");

  // A handler that throws leaves the rest for the next frame; the stream waits while they do, however many follow.
  m_Heard.clear();
  m_OnBlock = [] { throw std::runtime_error("aground"); };
  std::string blocks;
  for (size_t index = 0; index < 4 * most; ++index) blocks += Frame(Msg::NsBlock());
  Write(blocks);
  size_t longestWait = 0;
  for (int frame = 0; frame < kHangFrames && m_Heard.size() < 4 * most; ++frame) {
    const size_t before = m_Heard.size();
    try {
      Step(0);
    } catch (const std::runtime_error&) {
    }
    longestWait = std::max(longestWait, static_cast<size_t>(m_Channel.ReceivePacketCount()));
    if (m_Heard.size() == before) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(m_Heard.size(), 4 * most);
  EXPECT_LE(longestWait, most);
}

// The server's ends of sessions soon after their snapshot are counted in a row, as it ends the older of two logins of
// one account; a session that lasted starts again, and one that the client closed counts nothing.
TEST_F(ChannelTest, SessionsThatTheServerEndsSoonAreCountedInARow) {
  m_Channel.HeartBeatInterval = 0;
  const auto session = [&](float seconds, bool byServer) {
    Connect();
    Write(Frame(Msg::NsRespondUserInfo()));
    Await([&] { return m_Net.IsMsgInitFinish; });
    Advance(seconds);
    byServer ? m_Server.close() : m_Net.CloseNetWork();
    Hear(1);
    m_Net.IsMsgInitFinish = false;
    return m_Net.SessionsEndedSoon();
  };
  EXPECT_EQ(session(5, true), 1);
  EXPECT_EQ(session(59, true), 2);
  EXPECT_EQ(session(5, false), 2);
  EXPECT_EQ(session(61, true), 0);
  EXPECT_EQ(session(1, true), 1);
}

TEST_F(ChannelTest, TheServersLastWordsAreDeliveredEvenPastAThrowingHandler) {
  Connect();
  m_OnBlock = [] { throw std::runtime_error("aground"); };
  Write(Frame(Msg::NsBlock()) + Frame(Msg::NsHeartBeat()));
  m_Server.close();
  EXPECT_THROW(Hear(2), std::runtime_error);
  EXPECT_THAT(Hear(3), ElementsAre("block", "0", "closed"));
}

TEST_F(ChannelTest, ClosingFromAHandlerDropsTheRestInBothDirections) {
  Connect();
  m_OnBlock = {this, [this] {
                 NetworkTestAccess::Send(m_Net, Msg::NcLogin({.Token = "stale"}));
                 m_Net.CloseNetWork();
               }};
  Write(Frame(Msg::NsBlock()) + Frame(Msg::NsHeartBeat()));
  EXPECT_THAT(Hear(2), ElementsAre("block", "closed"));

  Connect();
  NetworkTestAccess::Send(m_Net, Msg::NcHeartBeat());
  EXPECT_EQ(Read(26).size(), 26u);
  EXPECT_THAT(m_Heard, IsEmpty());
}

TEST_F(ChannelTest, ASilentServerBringsTheWaitingFormAndThenTheClose) {
  m_Net.OpenWaitImage = {this, [this] { m_Heard.push_back("wait"); }};
  Connect();
  Step(30);
  EXPECT_EQ(Read(26).size(), 26u);
  Write(Frame(Msg::NsHeartBeat()));
  EXPECT_THAT(Hear(1), ElementsAre("0"));

  Step(30);
  Step(29);
  Step(0);
  EXPECT_THAT(m_Heard, IsEmpty());
  Step(1);
  EXPECT_THAT(Hear(1), ElementsAre("wait"));
  Step(30);
  EXPECT_THAT(Hear(1), ElementsAre("closed"));
}

TEST_F(ChannelTest, WhatCannotBeSentOrReachedIsReported) {
  NetworkTestAccess::Send(m_Net, Msg::NcHeartBeat());
  EXPECT_THAT(Hear(1), ElementsAre("SocketError"));
  m_Channel.Connect("harbour", 1);
  EXPECT_THAT(Hear(1), ElementsAre("AddressFamilyError"));

  const int port = m_Acceptor.local_endpoint().port();
  m_Acceptor.close();
  m_Channel.Connect("127.0.0.1", port);
  EXPECT_THAT(Hear(2), ElementsAre("ConnectError", "closed"));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

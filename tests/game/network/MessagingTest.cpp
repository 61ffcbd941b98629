#include "base/AppStatic.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/world/events/WorldEvents.h"
#include "game/network/PacketHashCodeFilter.h"
#include "game/support/GameFixture.h"
#include "game/support/NetworkTestAccess.h"
#include "messages/Area.h"
#include "messages/League.h"
#include "messages/LeagueBoard.h"
#include "messages/Mail.h"
#include "messages/Session.h"
#include "messages/Snapshot.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;

std::string& Calls() { return AppStatic<std::string>(); }

struct Listener : Trackable {
  using Handles = Messages<Msg::NsError, Msg::NsLogin>;

  explicit Listener(char letter) : Letter(letter) {}
  void On(const Msg::NsLogin&) { Calls() += 'L'; }
  void On(const Msg::NsError&) {
    Calls() += Letter;
    Then();
  }

  char Letter;
  std::function<void()> Then = [] {};
};

struct StaticListener {
  using Handles = Messages<Msg::NsError>;
  static void On(const Msg::NsError&) { Calls() += 'S'; }
};

struct MessagingTest : GameFixture {
  // The filter's windows are played to the tick, on a clock that stands still; AFirstRequestLeavesOnARunningClock
  // reads a clock that runs.
  MessagingTest() { Clock::StandStill(); }
  std::string CallsFor(const Msg::Packet& message) {
    Receive(message);
    return std::exchange(Calls(), "");
  }

  void Move(int x) { NetworkTestAccess::Send(m_Net, Msg::NcOBServerMove({.Pos = Msg::PbVector2({.X = x})})); }
  std::vector<int> Moves() const {
    std::vector<int> moves;
    for (const auto& move : Sent<Msg::NcOBServerMove>()) moves.push_back(move.Pos->X);
    return moves;
  }

  HotFixNetworkHelper& m_Net = HotfixMain::NetHelper();
  Listener a{'a'}, b{'b'};
};

TEST_F(MessagingTest, HandlersRunOnceInTheOrderOfTheirRegistration) {
  Listener targeted('t');
  m_Net.AddHandler(&a);
  m_Net.AddHandler<StaticListener>();
  m_Net.AddHandler(&b);
  m_Net.AddHandler(&targeted, 7);
  // A receiver registered twice would handle everything twice.
  LogCapture log;
  m_Net.AddHandler(&a, 7);
  m_Net.AddHandler<StaticListener>();
  EXPECT_THAT(log.Errors(),
              testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("has this handler already."))));
  EXPECT_EQ(CallsFor(Msg::NsError()), "aSb");

  m_Net.RemoveHandler(&a);
  m_Net.RemoveHandler<StaticListener>();
  m_Net.Dispatch(Msg::NsError(), 7);
  EXPECT_EQ(CallsFor(Msg::NsError()), "tb");
}

TEST_F(MessagingTest, ARemovedHandlerStillHearsThisMessageButADeadOneDoesNot) {
  auto doomed = std::make_unique<Listener>('x');
  Listener form('f');
  m_Net.AddHandler(&a);
  m_Net.AddHandler(&b);
  m_Net.AddHandler(doomed.get());
  m_Net.AddHandler(m_Scope, &form);
  a.Then = [&] {
    m_Net.RemoveHandler(&b);
    doomed.reset();
    m_Scope.End();
  };
  EXPECT_EQ(CallsFor(Msg::NsError()), "ab");

  a.Then = [] {};
  m_Net.AddHandler(m_Scope, &form);
  EXPECT_EQ(CallsFor(Msg::NsError()), "af");
}

TEST_F(MessagingTest, OnlyTheLoginsMessagesPassBeforeTheSnapshot) {
  m_Net.IsMsgInitFinish = false;
  m_Net.AddHandler(&a);
  EXPECT_EQ(CallsFor(Msg::NsError()), "");
  EXPECT_TRUE(m_Log.Contains("Discard Receive Msg NsError before NsRespondUserInfo"));
  EXPECT_EQ(CallsFor(Msg::NsLogin()), "L");
  Receive(Msg::NsRespondUserInfo());
  EXPECT_EQ(CallsFor(Msg::NsError()), "a");

  Receive(Msg::NsHeartBeat({.ServerTicks = Clock::Now().Ticks() + 5}));
  EXPECT_EQ(ClientCoreTimeHelper::ServerTimeDiff(), 5);
}

TEST_F(MessagingTest, TheReceiveLogHidesSecretsAndLettersAndStaysShort) {
  Receive(Msg::NcLogin({.Token = "open sesame"}));
  EXPECT_TRUE(m_Log.Contains("Receive packet name:NcLogin id:-2006702257"));
  EXPECT_FALSE(m_Log.Contains("sesame"));

  const std::string letter = Msg::PbMailLetterBody({.MainBody = "meet me at the reef", .SendName = "Ysolde"}).ToBytes();
  Receive(Msg::NsGetMailBody({.MailId = 4, .MailBody = letter}));
  EXPECT_TRUE(m_Log.Contains(Format(R"x("mailId":4,"mailBody":"({0} bytes)")x", letter.size())));
  EXPECT_FALSE(m_Log.Contains("reef"));

  // Three bytes a character, so that a cut in the middle of one would show.
  std::string flood;
  for (int i = 0; i < 700'000; ++i) flood += "\u20AC";
  Msg::NsDiplomaticMessages board;
  for (int i = 0; i < 3; ++i) board.UserMsgs.push_back(Msg::PbUserDiplomaticMessages({.Message = flood}));
  for (int i = 0; i < 100'000; ++i) board.DelMsgs.push_back(i);
  m_Log.Clear();
  Receive(board);
  const std::string line = m_Log.Lines().at(0);
  EXPECT_LT(line.size(), 9000u);
  EXPECT_THAT(line, testing::HasSubstr(
                        Format(R"x("message":"{0}...(+{1} bytes)")x", flood.substr(0, 255), flood.size() - 255)));
  EXPECT_THAT(line, testing::EndsWith("...(cut)"));
}

TEST_F(MessagingTest, RepeatsAreDroppedForTwentySecondsPerKey) {
  const auto ask = [&](int64_t league) { NetworkTestAccess::Send(m_Net, Msg::NcReqMemberList({.LeagueId = league})); };
  ask(1);
  Step(19);
  ask(1);
  ask(2);
  EXPECT_EQ(m_Sent.size(), 2u);
  Step(1);
  ask(1);
  ask(2);
  Advance(21);
  EXPECT_EQ(m_Sent.size(), 3u);
}

// On the device's running clock each reading is a little later than the last: a request never sent before leaves
// however the readings fall (a just-founded alliance's page once waited for a restart on it).
TEST(PacketHashCodeFilterTest, AFirstRequestLeavesOnARunningClock) {
  ASSERT_FALSE(Clock::IsFrozen());
  for (int attempt = 0; attempt < 1000; ++attempt) {
    Msg::PacketHashCodeFilter filter;
    ASSERT_TRUE(filter.CanSend(Msg::NcReqLeagueInfo())) << "attempt " << attempt;
  }
}

// The server answers the alliance's page for the alliance the player is in: the first ask after founding or joining
// another is no repeat of the last ask in the old one, and repeats within the new one are held back again.
TEST_F(MessagingTest, AnAskInAnotherAllianceIsNoRepeat) {
  static int64_t league;
  league = 5;
  m_Net.CurrentLeagueId = [] { return league; };
  WorldEvents::EALeagueChange::FireNow();
  const auto ask = [&] { NetworkTestAccess::Send(m_Net, Msg::NcReqLeagueInfo()); };
  ask();
  league = 0;
  WorldEvents::EALeagueChange::FireNow();
  league = 7;
  WorldEvents::EALeagueChange::FireNow();
  Step(2);
  ask();
  ask();
  EXPECT_THAT(SentNames(), ElementsAre("NcReqLeagueInfo", "NcReqLeagueInfo"));
  EXPECT_EQ(m_Sent.back().LeagueId, 7);
}

// A repeat that its sender wants sent is held only until the window ends, and then starts a window of its own.
TEST_F(MessagingTest, AHeldRepeatThatItsSenderParksLeavesAsTheWindowEnds) {
  const Msg::NcReqMemberList ask({.LeagueId = 1});
  const DateTime start = Clock::UtcNow();
  NetworkTestAccess::Send(m_Net, ask);
  Step(5);
  EXPECT_EQ(NetworkTestAccess::SendWhenAllowed(m_Net, ask), start + TimeSpan::FromSeconds(20));
  Advance(14);
  EXPECT_EQ(m_Sent.size(), 1u);
  Advance(2);
  EXPECT_EQ(m_Sent.size(), 2u);
  NetworkTestAccess::Send(m_Net, ask);
  Advance(10);
  EXPECT_EQ(m_Sent.size(), 2u);
}

TEST_F(MessagingTest, OnlyTheNewestParkedMoveLeavesAndNeverAfterANewerOne) {
  Move(1);
  Move(2);
  Advance(0.5f);
  Move(3);
  Advance(0.6f);
  EXPECT_THAT(Moves(), ElementsAre(1, 3));

  Move(4);
  Advance(0.8f);
  Move(5);
  Advance(0.3f);
  Move(6);
  Advance(2);
  EXPECT_THAT(Moves(), ElementsAre(1, 3, 4, 6));
}

// A move held back leaves on the frame in which its second is up, not a frame later.
TEST_F(MessagingTest, AParkedMoveLeavesAsItsSecondIsUp) {
  Move(1);
  Move(2);
  for (int frame = 0; frame < 3; ++frame) Step(0.25f);
  EXPECT_THAT(Moves(), ElementsAre(1));
  Step(0.25f);
  EXPECT_THAT(Moves(), ElementsAre(1, 2));
}

TEST_F(MessagingTest, NothingOfOneAccountReachesTheNext) {
  m_Net.CurrentLeagueId = [] { return 5; };
  WorldEvents::EALeagueChange::FireNow();
  Move(1);
  Move(2);
  NetworkTestAccess::Send(m_Net, Msg::NcReqLeagueInfo());
  EXPECT_EQ(m_Sent.back().LeagueId, 5);

  m_Net.OnNetWorkClose();
  Advance(2);
  NetworkTestAccess::Send(m_Net, Msg::NcReqLeagueInfo());
  EXPECT_THAT(SentNames(), ElementsAre("NcOBServerMove", "NcReqLeagueInfo", "NcReqLeagueInfo"));
  EXPECT_EQ(m_Sent.back().LeagueId, 0);
}

TEST_F(MessagingTest, OnlyARequestAboutACellPassesAClosedGate) {
  m_Net.LockSend();
  NetworkTestAccess::Send(m_Net, Msg::NcHeartBeat());
  NetworkTestAccess::Send(m_Net, Msg::NcHeartBeat(), 42);
  ASSERT_EQ(m_Sent.size(), 1u);
  EXPECT_EQ(m_Sent[0].GridId, 42);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

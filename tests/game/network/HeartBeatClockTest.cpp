#include "core/framework/ClientCoreTimeHelper.h"
#include "game/support/GameFixture.h"
#include "messages/Session.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int64_t kHour = int64_t{3600} * kTicksPerSecond;
constexpr int64_t kYear9999 = 3'155'378'975'990'000'000;
constexpr int64_t kYear1 = 10 * kTicksPerSecond;

struct HeartBeatClockTest : GameFixture {
  // Each difference is compared to the tick with the clock that a heartbeat was sent by.
  HeartBeatClockTest() { Clock::StandStill(); }
  void Beat(int64_t serverTicks) { Receive(Msg::NsHeartBeat({.ServerTicks = serverTicks})); }
  // The server's clock stands `ahead` ticks ahead of the device's.
  void BeatAhead(int64_t ahead) { Beat(Clock::Now().Ticks() + ahead); }
  int Warnings() const { return static_cast<int>(m_Log.Problems().size()); }
};

TEST_F(HeartBeatClockTest, SmallCorrectionsAreFollowedAtOnceAndQuietly) {
  BeatAhead(5);
  EXPECT_EQ(ClientCoreTimeHelper::ServerTimeDiff(), 5);
  BeatAhead(23 * kHour);
  EXPECT_EQ(ClientCoreTimeHelper::ServerTimeDiff(), 23 * kHour);
  // Measured from where the clock stands now, not from the device's.
  BeatAhead(23 * kHour + 5);
  EXPECT_EQ(ClientCoreTimeHelper::ServerTimeDiff(), 23 * kHour + 5);
  // A step of a whole day is still small.
  BeatAhead(47 * kHour + 5);
  EXPECT_EQ(ClientCoreTimeHelper::ServerTimeDiff(), 47 * kHour + 5);
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(HeartBeatClockTest, OneWildHeartbeatIsLoggedAndNotFollowed) {
  BeatAhead(7);
  const std::pair<int64_t, const char*> wilds[] = {
      {kYear9999, " to 9999-12-31 23:59:59; it is followed only if the next heartbeat agrees"},
      {kYear1, " to 0001-01-01 00:00:10; it is followed only"},
      {0, " to 0001-01-01 00:00:00; it is followed only"},
      {3'155'378'975'999'999'999, " to 9999-12-31 23:59:59; it is followed only"},
      {-1, "reads -1 ticks, which is no date"},
      {INT64_MAX, "which is no date"},
      {INT64_MIN, "which is no date"},
  };
  for (const auto& [wild, logged] : wilds) {
    SCOPED_TRACE(wild);
    m_Log.Clear();
    Beat(wild);
    EXPECT_EQ(ClientCoreTimeHelper::ServerTimeDiff(), 7);
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(m_Log.Contains(logged));
    BeatAhead(7);  // the server's own clock again
    EXPECT_EQ(Warnings(), 1);
  }
}

TEST_F(HeartBeatClockTest, AClockSetAnewIsFollowedWhenTheNextHeartbeatKeepsToIt) {
  BeatAhead(0);
  BeatAhead(48 * kHour);
  EXPECT_EQ(ClientCoreTimeHelper::ServerTimeDiff(), 0);
  Clock::Advance(TimeSpan::FromSeconds(30));
  BeatAhead(48 * kHour + kTicksPerSecond);
  EXPECT_EQ(ClientCoreTimeHelper::ServerTimeDiff(), 48 * kHour + kTicksPerSecond);
  EXPECT_EQ(Warnings(), 2);

  // Two wild heartbeats that disagree with each other are each held back.
  Beat(kYear1);
  Beat(kYear9999);
  EXPECT_EQ(ClientCoreTimeHelper::ServerTimeDiff(), 48 * kHour + kTicksPerSecond);

  // One a whole day from the heartbeat held back still keeps to it.
  BeatAhead(100 * kHour);
  BeatAhead(124 * kHour);
  EXPECT_EQ(ClientCoreTimeHelper::ServerTimeDiff(), 124 * kHour);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

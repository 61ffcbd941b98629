#include "messages/Activity.h"
#include "messages/Daily.h"
#include "sandbox/Feature.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
namespace {

class ActivitiesTest : public SandboxTest {};

// The sample world's strongest activity: table row 7, kind 7.
constexpr int kStrongest = 7007;

TEST_F(ActivitiesTest, AGoalIsGrantedOnceItsMarkIsReachedAndThenNoMore) {
  TestClient& client = LogInVeteran();
  EXPECT_EQ(client.Ask<NsError>(NcGetActivityStrongest({.ActivityId = kStrongest, .Id = 1})).ErrCode, -1);

  TheRealm().RunCommand("activity", {"Strongest", "0", "2000"});
  const auto progress = client.Take<NsSyncActivity>();
  ASSERT_EQ(progress.Data.size(), 1u);
  EXPECT_EQ(progress.Data[0].Data, std::vector{2000});

  client.Send(NcGetActivityStrongest({.ActivityId = kStrongest, .Id = 1}));
  const auto claimed = client.Take<NsSyncActivity>();
  ASSERT_EQ(claimed.BitSet.size(), 1u);
  EXPECT_EQ(claimed.BitSet[0].Data, std::vector{1 << 1});
  EXPECT_EQ(client.Ask<NsError>(NcGetActivityStrongest({.ActivityId = kStrongest, .Id = 1})).ErrCode, -1);
  // A claim names its activity's kind.
  EXPECT_EQ(client.Ask<NsError>(NcGetActivityStrongest({.ActivityId = 1001, .Id = 1})).ErrCode, -1);
}

TEST_F(ActivitiesTest, TheVeteranHasSignedTodayUntilANewDayBegins) {
  TestClient& client = LogInVeteran();
  const auto today = [&] {
    const auto calendar = client.Ask<NsInitSign>(NcInitSign());
    return *FindIf(calendar.Signs, [&](const PbSign& sign) { return sign.Day == calendar.Day; });
  };
  EXPECT_TRUE(today().Received);
  TheRealm().RunCommand("new-day", {});
  const PbSign next = today();
  EXPECT_FALSE(next.Received);
  EXPECT_EQ(client.Ask<NsSign>(NcSign({.Id = next.Id})).Id, next.Id);
  EXPECT_TRUE(today().Received);
}

}  // namespace
}  // namespace velmora::sandbox

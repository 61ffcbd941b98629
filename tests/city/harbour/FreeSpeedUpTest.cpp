// The last minutes of a building or a research are skipped for nothing; the admiral's level says how many.
#include <gtest/gtest.h>

#include "city/harbour/FreeSpeedUp.h"
#include "models/player/UserInfo.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using FreeSpeedUpTest = ScreenFixture;

// At level 3 of mainlord.txt the free time is 320 seconds: a queue with exactly that left is free, one second more
// is not. At level 4 it is 330.
TEST_F(FreeSpeedUpTest, AQueueIsFreeToFinishUpToItsLevelsFreeSecondsAndNoLonger) {
  struct Case {
    int Level;
    int SecondsLeft;
    bool Free;
  };
  for (const auto& [level, seconds, free] :
       {Case{3, 1, true}, Case{3, 320, true}, Case{3, 321, false}, Case{4, 330, true}, Case{4, 331, false}}) {
    SCOPED_TRACE(testing::Message() << "level " << level << ", " << seconds << " s");
    Get<UserInfo>().UserLevel = level;
    EXPECT_EQ(IsFreeToFinish(seconds), free);
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

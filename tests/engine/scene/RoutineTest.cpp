/*
 * Runs coroutines from StartRoutine under a Scope and drives them with FrameLoop, reading their
 * progress from the letters they add to m_Trace. Copies of m_Token live in the coroutine frames,
 * so a use count back at 1 shows that those frames were freed.
 */
#include <gmock/gmock.h>

#include "base/Scope.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class RoutineTest : public testing::Test {
 protected:
  Routine Inner(std::shared_ptr<int> token) {
    m_Trace += "b";
    co_await Seconds(1);
    if (*token < 0) throw ClientCoreException("sunk");
    m_Trace += "c";
  }
  Routine Outer(std::shared_ptr<int> token) {
    m_Trace += "a";
    co_await Inner(token);
    m_Trace += "d";
    const auto isRaised = [token] { return *token > 0; };
    co_await Until(isRaised);
    m_Trace += "e";
  }
  Routine StopsItself() {
    // StartRoutine runs the body at once up to its first wait. Waiting here lets m_Handle be
    // assigned before Stop is called on it.
    co_await NextFrame();
    m_Handle.Stop();
    m_Trace += "a";
    co_await NextFrame();
    m_Trace += "b";
  }

  Scope m_Scope;
  RoutineHandle m_Handle;
  std::string m_Trace;
  std::shared_ptr<int> m_Token = std::make_shared<int>(0);
};

TEST_F(RoutineTest, NestedRoutinesWaitOnGameTime) {
  Time::SetScale(0.5f);
  m_Handle = StartRoutine(m_Scope, Outer(m_Token));
  // At half scale 1.9 seconds are 0.95 of game time, short of the one second awaited; 0.5 more
  // makes 1.2.
  FrameLoop::Advance(1.9f);
  EXPECT_EQ(m_Trace, "ab");
  FrameLoop::Advance(0.5f);
  EXPECT_EQ(m_Trace, "abcd");
  *m_Token = 1;
  FrameLoop::Step(0.1f);
  EXPECT_EQ(m_Trace, "abcde");
  EXPECT_FALSE(m_Handle.IsRunning());
  EXPECT_EQ(m_Token.use_count(), 1);
}

TEST_F(RoutineTest, TheEndOfTheScopeStopsAndFreesTheWholeStack) {
  m_Handle = StartRoutine(m_Scope, Outer(m_Token));
  m_Scope.End();
  EXPECT_FALSE(m_Handle.IsRunning());
  FrameLoop::Advance(2);
  EXPECT_EQ(m_Trace, "ab");
  EXPECT_EQ(m_Token.use_count(), 1);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  m_Handle = StartRoutine(m_Scope, StopsItself());
  FrameLoop::Advance(1);
  EXPECT_EQ(m_Trace, "a");
}

TEST_F(RoutineTest, AnExceptionEndsTheParentTooAndIsLogged) {
  LogCapture log;
  *m_Token = -1;
  m_Handle = StartRoutine(m_Scope, Outer(m_Token));
  FrameLoop::Advance(2);
  EXPECT_EQ(m_Trace, "ab");
  EXPECT_TRUE(log.Contains("sunk"));
  // Both the inner routine and the one awaiting it must have left the scheduler.
  EXPECT_EQ(RoutineScheduler::Instance().Count(), 0u);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

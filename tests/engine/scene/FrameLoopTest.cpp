#include <gmock/gmock.h>

#include "base/Scope.h"
#include "engine/scene/FrameLoop.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// What joins a phase while that phase runs, even enough to move the phase's list, waits for the next frame; then each
// runs once a frame until its receiver is gone.
TEST(FrameLoopTest, WhatJoinsDuringAPhaseRunsFromTheNextFrame) {
  std::string trace;
  Scope first;
  auto late = std::make_unique<Scope>();
  const auto joinLate = [&] {
    trace += 'a';
    if (trace.size() > 1) return;
    for (char mark = 'b'; mark < 'j'; ++mark) {
      FrameLoop::Join(FramePhase::Layout, {late.get(), [&trace, mark] { trace += mark; }});
    }
  };
  FrameLoop::Join(FramePhase::Layout, {&first, joinLate});
  FrameLoop::Step(0.1f);
  EXPECT_EQ(trace, "a");
  FrameLoop::Step(0.1f);
  EXPECT_EQ(trace, "aabcdefghi");
  late.reset();
  FrameLoop::Step(0.1f);
  EXPECT_EQ(trace, "aabcdefghia");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

/*
 * Feeds touch, key and wheel events to Input and steps it with BeginFrame to see in which frame
 * they show. Input's functions are static, so both tests work on the same queue and have to drain
 * what they post.
 */
#include <gmock/gmock.h>

#include "engine/scene/Input.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(InputTest, AQuickDragIsSpreadOverFramesAndTypingWaitsForIt) {
  Input::Post(TouchEvent{0, TouchPhase::Began, {10, 10}});
  Input::Post(TouchEvent{0, TouchPhase::Moved, {20, 10}});
  Input::Post(TouchEvent{0, TouchPhase::Moved, {40, 15}});
  Input::Post(TouchEvent{0, TouchPhase::Ended, {40, 15}});
  Input::Post(KeyEvent{Key::Back});

  Input::BeginFrame();
  EXPECT_TRUE(Input::PointerDown());
  Input::BeginFrame();
  // The two queued moves share one frame, so the delta is their sum: from (10, 10) to (40, 15) is
  // (30, 5).
  EXPECT_EQ(Input::Touches()[0].Delta, Vector2(30, 5));
  Input::BeginFrame();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::KeyDown(Key::Back));
  Input::BeginFrame();
  EXPECT_TRUE(Input::KeyDown(Key::Back));
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::IsBusy());
}

TEST(InputTest, TheWheelBecomesAPinchUnlessItIsConsumed) {
  Input::Post(WheelEvent{2, {500, 500}});
  std::vector<float> gaps;
  while (Input::IsBusy()) {
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerDown());
    // A frame of the drain may have no fingers down, so only frames with two are measured.
    if (Input::TouchCount() == 2) {
      gaps.push_back(glm::distance(Input::Touches()[0].Position, Input::Touches()[1].Position));
      EXPECT_NE(Input::Touches()[0].FingerId, Input::Touches()[1].FingerId);
    }
  }
  ASSERT_GT(gaps.size(), 2u);
  EXPECT_NEAR(gaps.back() - gaps.front(), 32, 0.01f);

  Input::Post(WheelEvent{2, {500, 500}});
  Input::BeginFrame();
  Input::ConsumeWheel();
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

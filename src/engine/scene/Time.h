#pragma once

#include <cstdint>

namespace velmora {

// Frame time, in seconds. Game time follows the time scale; unscaled time does not.
class Time {
 public:
  // A stall (a breakpoint, a slow load) advances game time by no more than this.
  static constexpr float kMaxDelta = 1.0f / 3;

  static float Delta();
  static float UnscaledDelta();
  // Time since the start, as of the beginning of this frame.
  static double Now();
  static double UnscaledNow();
  static int64_t FrameCount();

  static float Scale();
  static void SetScale(float scale);

  // Begins a frame. Only the frame loop calls it.
  static void Advance(float unscaledDelta);
};

}  // namespace velmora

#pragma once

#include <exception>

#include "base/Delegate.h"
#include "base/Log.h"

namespace velmora {

// The steps of a frame that services can join, in the order in which they run. Behaviours' Start and Update and then
// the routines run between Input and Motion, and LateUpdate between Motion and Layout.
enum class FramePhase { Input, Motion, Layout, Render, End };

// The order of one frame. The Engine steps it; so can a test that needs no window.
class FrameLoop {
 public:
  // Runs the action in that phase of every frame for as long as its receiver lives. Joining twice changes nothing.
  static void Join(FramePhase phase, Action action);

  static void Step(float unscaledDelta);
  // Steps frames of 1/30 s until that much unscaled time has passed.
  static void Advance(float seconds);
};

// Calls code that the engine does not own. An exception is logged, and the frame carries on.
template <class Call>
void CallGuarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Console::WriteException(error);
  }
}

}  // namespace velmora

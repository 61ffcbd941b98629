/*
 * Keeps one shared clock that Advance steps and the getters read, so the values hold still between
 * two calls of Advance.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "base/AppStatic.h"

namespace velmora {
namespace {

struct TimeState {
  float Delta = 0;
  float UnscaledDelta = 0;
  double Now = 0;
  double UnscaledNow = 0;
  int64_t FrameCount = 0;
  float Scale = 1;
};

TimeState& State() { return AppStatic<TimeState>(); }

}  // namespace

float Time::Delta() { return State().Delta; }
float Time::UnscaledDelta() { return State().UnscaledDelta; }
double Time::Now() { return State().Now; }
double Time::UnscaledNow() { return State().UnscaledNow; }
int64_t Time::FrameCount() { return State().FrameCount; }
float Time::Scale() { return State().Scale; }
// A negative scale becomes 0, which stops game time while unscaled time runs on.
void Time::SetScale(float scale) { State().Scale = std::max(0.0f, scale); }

void Time::Advance(float unscaledDelta) {
  TimeState& state = State();
  state.UnscaledDelta = unscaledDelta;
  // The cap comes before the scale: a 5-second stall at scale 0.5 adds about 0.17 seconds to Now,
  // but 5 to UnscaledNow.
  state.Delta = std::min(unscaledDelta, kMaxDelta) * state.Scale;
  state.UnscaledNow += state.UnscaledDelta;
  state.Now += state.Delta;
  ++state.FrameCount;
}

}  // namespace velmora

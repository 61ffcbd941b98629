// What a list costs while it scrolls: once down and up again in ten seconds, at sixty frames a second.
#pragma once

#include <cmath>
#include <vector>

#include "Timing.h"
#include "engine/app/Engine.h"
#include "engine/ui/ScrollView.h"

namespace velmora {

// The 99th percentile of a frame, in milliseconds.
inline double ScrollFrameMilliseconds(Engine& engine, ScrollView& view) {
  constexpr int kFrameCount = 1200;
  constexpr float kFrame = 1.0f / 60;
  std::vector<double> milliseconds;
  for (int frame = 0; frame < kFrameCount; ++frame) {
    const auto start = RealClock::now();
    view.SetVerticalNormalizedPosition(0.5f + 0.5f * std::cos(static_cast<float>(frame) * kFrame * 0.628f));
    engine.Step(kFrame);
    milliseconds.push_back(MillisecondsSince(start));
  }
  return Percentile99(milliseconds);
}

}  // namespace velmora

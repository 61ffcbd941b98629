// What the tutorial shares with the screens that it guides.
#pragma once

#include <array>

#include "base/Delegate.h"

namespace velmora {

struct GuideConst {
  // Rows of Guidegroup.
  static constexpr int FirstGuide = 1;
  static constexpr int LastGuide = 11;
  // A player whose next group is one of these starts at sea.
  static constexpr std::array GuideInWorld{1, 2, 3, 4, 5, 7};
  static constexpr int FirstFightMonsterId = 10001;
  static constexpr int SecondFightMonsterId = 10002;
  // Rows of Guidestep. The mask is up between the two.
  static constexpr int StepLuckDrawStart = 801;
  static constexpr int StepLuckDrawEnd = 802;
};

// The user data of the form StoryDialog.
struct StoryParameter {
  int PlotId = 0;
  Action FinishCallback = {};
};

}  // namespace velmora

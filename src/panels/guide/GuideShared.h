// What the tutorial shares with the screens that it guides.
#pragma once

#include <array>

#include "base/AppStatic.h"
#include "game/HotfixGameEventArgs.h"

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

// A guided form has played its part of the current step.
struct EAStepFinish : HotfixGameEventArgs<EAStepFinish> {};

// The user data of the form StoryDialog.
struct StoryParameter {
  int PlotId = 0;
  Action FinishCallback = {};

  static StoryParameter Fill(int plotId, Action finishCallBack) { return {plotId, std::move(finishCallBack)}; }
};

// What the city has to celebrate. It takes its turn among the pop-ups that greet the player. The city fills these in,
// and each says whether it is showing something.
struct CityCeremonies {
  static CityCeremonies& Instance() { return AppStatic<CityCeremonies>(); }

  Delegate<bool()> StartCityLevelUp;
  Delegate<bool()> IsPlayingCityLevelUp;
  Delegate<bool()> StartEntranceUnlock;
  Delegate<bool()> StartAdmiralLevelUp;
  // The city has a new level to show, and forms over it give way.
  Delegate<bool()> IsNeedPlayLevelUpAnimation;
};

}  // namespace velmora

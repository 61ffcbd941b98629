#pragma once

#include "base/AppStatic.h"
#include "base/Delegate.h"
#include "game/HotfixGameEventArgs.h"

namespace velmora {

// Asks the harbour to show the flagship's new look.
struct EAPlayLevelUpAni : HotfixGameEventArgs<EAPlayLevelUpAni> {};

// What the chain of automatic pop-ups asks of the city, which fills these in. An empty one answers false.
struct HudPopups {
  static HudPopups& Hooks() { return AppStatic<HudPopups>(); }

  Delegate<bool()> IsNeedPlayLevelUpAnimation;
  Delegate<bool()> IsPlayCityLevelUpAnimation;
  // True while entrances of the main screen are being unlocked.
  Delegate<bool()> CheckAndDoUnlock;
  // The admiral's level-up.
  Delegate<bool()> IsNeedShowLevelUp;
  Action ShowLevelUp;
  Action EngtryGuidePve;
};

}  // namespace velmora

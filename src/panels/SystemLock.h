#pragma once

#include "base/Enum.h"

namespace velmora {

// The features that stay closed until the player has come far enough: rows of Systemlock.
VELMORA_ENUM(ESystemLockType, EslInvlid, Hero, Union, Chest, Config, Treasure, Talent, OutCity, EslLuckDraw,
             EsDailyTour, Uncontrolled);

class SystemLock {
 public:
  // Whether the feature is open. With `show`, a closed one tells the player what opens it. Without a row it is closed.
  static bool IsMatch(ESystemLockType entrance, bool show);
};

}  // namespace velmora

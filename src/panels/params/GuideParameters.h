#pragma once

#include "base/Delegate.h"

namespace velmora {

// What the main screen needs to play its part in the tutorial.

// The user data of the form GuideHeroGet.
struct GuideHeroGetParam {
  int HeroId = 0;
};

// The user data of the form ChapterAni.
struct ChapterAniParam {
  int ChapterId = 0;
  Action Callback = {};
};

}  // namespace velmora

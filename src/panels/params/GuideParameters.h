#pragma once

#include "base/Delegate.h"
#include "engine/scene/Math.h"

namespace velmora {

// What the main screen needs to play its part in the tutorial.

// The user data of the form GuideHeroGet.
struct GuideHeroGetParam {
  int HeroId = 0;
};

// The user data of the form UIGuideAttack.
struct UIGuideAttackParameters {
  // Where the touched ship stands on the screen. The form does not read it: its button has a place of its own.
  Vector2 screenPos{0};
};

// The user data of the form ChapterAni.
struct ChapterAniParam {
  int ChapterId = 0;
  Action Callback = {};
};

}  // namespace velmora

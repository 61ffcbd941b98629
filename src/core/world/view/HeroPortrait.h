#pragma once

#include "base/Trackable.h"

namespace velmora {

class Image;

// Loads the hero's head into the image. An unknown hero changes nothing.
void ShowHeroPortrait(const Handle<Image>& image, int heroId);

}  // namespace velmora

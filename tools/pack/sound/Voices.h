#pragma once

#include "pack/Recipes.h"
#include "pack/sound/Synth.h"

namespace velmora::pack {

// Plays a recipe with its voice. Throws FormatError on an unknown voice or note.
Track Synthesize(const Recipe& recipe);

}  // namespace velmora::pack

// The repeating patterns that the water shaders are made of.
#pragma once

#include "worldgen/Picture.h"

namespace velmora::worldgen {

// A cloudy field round 0.5 in each channel.
Picture PaintNoise();
// Red: the net of light on rippled water. Green: a shade that rises towards that net.
Picture PaintRipples();
// Bubbles: bright walls round dark holes.
Picture PaintBubbles();

}  // namespace velmora::worldgen

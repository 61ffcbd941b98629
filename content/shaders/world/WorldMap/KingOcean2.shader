// The forbidden waters: the inner square round a king's city.
#pragma queue 2210
#include "WorldMap/KingWaters.glsl"

void main() { o_Color = KingWaters(0.78, vec3(1.0, 0.55, 0.42)); }

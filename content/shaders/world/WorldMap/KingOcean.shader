// The mysterious waters: the outer square round a king's city.
#pragma queue 2200
#include "WorldMap/KingWaters.glsl"

void main() { o_Color = KingWaters(0.42, vec3(0.96, 0.78, 0.98)); }

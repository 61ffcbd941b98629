// The navigator's marks on the water: cell corners, a line for each degree, and compass roses with their rhumb lines.
#pragma queue 2100
#include "WorldMap/Coast.glsl"
#include "WorldMap/Ink.glsl"

uniform sampler2D _Rose;
uniform vec4 _Color = vec4(0.96, 0.87, 0.62, 1);

const float kDegree = 5.0;
const float kRoseSpacing = 15.0;
const float kRoseSize = 3.0;
const float kRhumb = 6.2831853 / 16.0;

void main() {
  vec2 place = v_World.xz;
  vec2 pixel = fwidth(place);
  float width = max(pixel.x, pixel.y);

  vec2 corner = vec2(FromNearest(place.x, 1.0), FromNearest(place.y, 1.0));
  float ticks = max(Line(corner.x, 0.005, pixel.x) * step(abs(corner.y), 0.055),
                    Line(corner.y, 0.006, pixel.y) * step(abs(corner.x), 0.05));
  float degrees = max(Line(FromNearest(place.x, kDegree), 0.006, pixel.x), Line(FromNearest(place.y, kDegree), 0.008, pixel.y));

  vec2 fromRose = vec2(FromNearest(place.x, kRoseSpacing), FromNearest(place.y + kDegree, kRoseSpacing));
  float radius = length(fromRose);
  float rhumbs = Line(FromNearest(atan(fromRose.y, fromRose.x), kRhumb) * radius, 0.005, width);
  rhumbs *= smoothstep(kRoseSpacing * 0.5, kRoseSpacing * 0.25, radius);
  float outsideRose = step(kRoseSize * 0.48, radius);
  vec4 rose = textureLod(_Rose, clamp(fromRose / kRoseSize + 0.5, 0.002, 0.998), log2(width * 1024.0 / kRoseSize) - 0.5);

  float lines = max(ticks * 0.26, max(degrees * 0.34, rhumbs * 0.26)) * outsideRose;
  o_Color = (_Color * lines + rose * 0.42) * smoothstep(0.5, 1.8, RoughCoast().near);
}

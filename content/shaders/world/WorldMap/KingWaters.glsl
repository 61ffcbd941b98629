// A square of tinted, restless water round a king's city, with a dashed limit.
#include "WorldMap/Ink.glsl"
#include "WorldMap/Water.glsl"

// How strongly the tint lies at each point of the square.
uniform sampler2D _Control;

vec4 KingWaters(float density, vec3 limitColor) {
  vec2 place = v_World.xz;
  vec3 swell = Swell(place);
  vec2 ripples = Ripples(place, swell) * _WaveIntensity;
  float mist = texture(_NoiseMap, place * 0.09 + swell.xy * 0.1 * _NoiseRange - Flow() * 0.01).b;

  vec3 color = Gradient(0.75 - (mist - 0.5) * 0.9 * _WaveRange - ripples.x * 0.3);
  color = mix(color, limitColor, Crests(place, swell) * 0.5 * _FoamIntensity);
  float cover = density * textureLod(_Control, clamp(v_Uv, 0.005, 0.995), 0.0).r * (0.75 + 0.5 * mist);

  // The quad does not know its size, but the rates at which its two sets of coordinates change tell it.
  float side = abs(dFdx(place.x) / dFdx(v_Uv.x));
  vec2 inset = (0.5 - abs(v_Uv - 0.5)) * side;
  float dash = step(0.35, fract((inset.x < inset.y ? place.y : place.x) * 2.0 + _TimeVal * 0.2));
  float limit = Line(min(inset.x, inset.y) - 0.06, 0.022, fwidth(place.y)) * dash;
  return Over(vec4(color, 1.0) * min(cover, 1.0), limitColor, limit * (0.75 + 0.15 * _SinTimeVal));
}

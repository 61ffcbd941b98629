// The sea: clear over the sand, deep blue further out, with surf that rolls in along every coast.
#pragma queue 2100
#include "WorldMap/Coast.glsl"
#include "WorldMap/Ink.glsl"
#include "WorldMap/Water.glsl"

uniform sampler2D _BeachMap;

const vec3 kFoam = vec3(0.97, 0.99, 0.96);
const vec3 kGlint = vec3(0.55, 0.88, 0.92);
const vec3 kSky = vec3(0.30, 0.58, 0.72);

vec3 OpenWater(vec2 place, Coast coast, float shore, vec3 swell) {
  float away = mix(shore, coast.far, smoothstep(1.2, 1.9, coast.near));
  float depth = 1.0 - exp(-max(away, 0.0) * 0.42);
  depth *= 0.80 + 0.2 * coast.relief + swell.z * 0.22;

  vec2 ripples = Ripples(place, swell) * _WaveIntensity;
  vec3 color = Gradient(depth - ripples.y * 0.07);
  color = mix(color, kGlint, ripples.x * mix(0.42, 0.13, depth));
  // Water seen at a flatter angle, further up the screen, mirrors more of the sky.
  color = mix(color, kSky, 0.3 * pow(smoothstep(0.085, 0.048, gl_FragCoord.w), _FresnelFalloff + 1.0) * depth);
  return mix(color, kFoam, Crests(place, swell) * 0.55 * _FoamIntensity * smoothstep(1.2, 2.6, away));
}

float Surf(vec2 place, float shore, vec3 swell) {
  float bubbles = texture(_BeachMap, place * _BeachTilling * 0.01 + swell.xy * 0.2).r;
  float lace = smoothstep(0.0, 0.12, bubbles + 0.12 - shore * 3.6);

  // Each breaker has a sharp front on its landward side and trails off in bubbles.
  float behind = fract(shore * 1.7 / _WaveRange + Flow() * 0.22 + swell.z * 1.1);
  float strength = smoothstep(1.45 * _WaveRange, 0.25, shore + swell.x * 0.9);
  float breaker = smoothstep(0.0, 0.035, behind) * smoothstep(0.0, 0.1, bubbles * 0.55 + 0.16 - behind * 1.9 / (strength + 0.25));
  return max(lace * 0.92, breaker * strength * 0.85) * _BeachIntensity;
}

void main() {
  vec2 place = v_World.xz;
  Coast coast = ReadCoast();
  if (coast.near < -0.5) discard;
  vec3 swell = Swell(place);
  float ragged = texture(_NoiseMap, place * 0.23).r - 0.5;
  float tide = 0.03 * _SinTimeVal + 0.08 * swell.x;
  float shore = coast.near + ragged * _NoiseRange + tide;

  vec4 water = vec4(OpenWater(place, coast, shore, swell), 1.0) * mix(0.42, 1.0, smoothstep(0.0, 1.1, shore));
  water = Over(water, kFoam, Surf(place, shore, swell));
  o_Color = water * smoothstep(-0.012, 0.012, shore);
}

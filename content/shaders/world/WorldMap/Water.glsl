// What the open sea and the kings' waters have in common. Tilings are repeats in a hundred cells.
uniform sampler2D _NoiseMap;
uniform sampler2D _OceanGradientMap;
uniform sampler2D _WaveMap;
uniform sampler2D _FoamMap;
uniform float _TimeVal;
uniform float _SinTimeVal;
uniform float _WaveRange = 1;
uniform float _NoiseRange = 0.4;
uniform float _WaveDelta = 0.5;
uniform float _WaveSpeed = 1;
uniform float _WaveTilling = 30;
uniform float _FoamTilling = 20;
uniform float _BeachTilling = 90;
uniform vec3 _DisturbScale = vec3(0.1, 0.1, 0.1);
uniform float _FresnelFalloff = 1;
uniform float _FoamIntensity = 1;
uniform float _WaveIntensity = 1;
uniform float _BeachIntensity = 1;

float Flow() { return _TimeVal * _WaveSpeed; }

vec3 Gradient(float along) { return textureLod(_OceanGradientMap, vec2(clamp(along, 0.01, 0.99), 0.5), 0.0).rgb; }

// Three slow fields between -0.5 and 0.5 that drift across the sea.
vec3 Swell(vec2 place) { return texture(_NoiseMap, place * _DisturbScale.z + Flow() * vec2(0.008, 0.005)).rgb - 0.5; }

// The net of light on the surface (x) and the shade of its meshes (y): two layers that slide against each other.
vec2 Ripples(vec2 place, vec3 swell) {
  vec2 uv = place * _WaveTilling * vec2(0.008, 0.01) + swell.xy * _DisturbScale.xy;
  vec2 first = texture(_WaveMap, uv + Flow() * vec2(0.012, 0.004)).rg;
  vec2 second = texture(_WaveMap, uv * 0.71 + _WaveDelta - Flow() * vec2(0.006, 0.009)).rg;
  return vec2(first.x * (0.25 + second.y) + second.x * 0.3, first.y + second.y - 0.8);
}

// The engraver's wave crests. The map holds three sets of them, which rise and sink in turn.
float Crests(vec2 place, vec3 swell) {
  vec2 uv = place * _FoamTilling * 0.01 + swell.xy * 0.012 + vec2(Flow() * 0.006, 0.0);
  vec3 turn = sin(Flow() * 0.7 + swell.z * 5.0 + vec3(0.0, 2.1, 4.2));
  return dot(texture(_FoamMap, uv).rgb, smoothstep(0.0, 0.9, turn));
}

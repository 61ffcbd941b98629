// The land and the sea floor. The ocean is drawn over it and decides where exactly the water ends.
#pragma blend Opaque
#pragma queue 2000
#include "WorldMap/Coast.glsl"
#include "WorldMap/Ink.glsl"

// Sand, meadow, forest floor and rock.
uniform sampler2D _MainTex;
uniform sampler2D _Splat1;
uniform sampler2D _Splat2;
uniform sampler2D _Splat3;
uniform float _Tiling = 60;

const vec3 kInk = vec3(0.30, 0.24, 0.13);

void main() {
  // Out here the water is opaque.
  if (RoughCoast().near > 1.6) discard;
  Coast coast = ReadCoast();
  vec2 uv = v_Uv * _Tiling;
  vec3 sand = texture(_MainTex, uv).rgb;
  vec3 meadow = texture(_Splat1, uv).rgb;
  vec3 forest = texture(_Splat2, uv).rgb;
  vec3 rock = texture(_Splat3, uv).rgb;

  // The paintings' own light and dark make the borders between them ragged.
  float ragged = (meadow.g - 0.68) * 2.0 + (forest.g - 0.55);
  float inland = -coast.near - 0.5 + ragged * 0.6;
  float height = coast.relief + ragged * 0.06;

  vec3 green = mix(meadow, forest, smoothstep(0.34, 0.42, height));
  green = mix(green, rock, smoothstep(0.64, 0.70, height));
  // A darker lip where the turf overhangs the beach.
  green *= 0.84 + 0.16 * smoothstep(0.0, 0.22, inland);
  sand *= 0.86 + 0.14 * smoothstep(0.02, 0.26, -coast.near);
  sand *= 1.0 - 0.12 * smoothstep(-0.12, 0.0, inland);

  vec3 color = mix(sand, green, smoothstep(-0.012, 0.012, inland));
  color = mix(color, kInk, 0.3 * Line(inland, 0.012, 0.014));
  o_Color = vec4(color, 1.0);
}

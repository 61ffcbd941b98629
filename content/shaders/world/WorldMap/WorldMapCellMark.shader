// One cell marked in a colour: a wash inside a firmer, rounded frame.
#pragma queue 2500
#include "WorldMap/Ink.glsl"

uniform vec4 _Color = vec4(1, 1, 1, 1);

void main() {
  float outside = length(max(abs(v_Uv - 0.5) - 0.39, 0.0)) - 0.08;
  float pixel = max(fwidth(v_Uv.x), fwidth(v_Uv.y));
  float cover = max(Line(outside, 0.016, pixel), step(outside, 0.0) * (0.42 + 0.08 * sin(u_Time * 4.0)));
  o_Color = vec4(_Color.rgb, 1.0) * cover * mix(0.6, 1.0, _Color.a);
}

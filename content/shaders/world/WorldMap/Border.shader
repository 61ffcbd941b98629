// The sea fades into the bare sheet at the edge of the chart.
#pragma queue 2900
#include "WorldMap/Ink.glsl"

void main() {
  float grain = fract(sin(dot(floor(v_World.xz * 90.0), vec2(0.1298, 0.7823))) * 437.585);
  // A graduated neat line marks where the wash of the sea gives out.
  float fade = v_Color.a;
  float pixel = fwidth(fade) + 1e-6;
  float band = step(0.5, fade) * step(fade, 0.516) * mod(floor(v_World.x) + floor(v_World.z), 2.0);
  float ink = max(band, max(Line(fade - 0.5, 0.0016, pixel), Line(fade - 0.516, 0.0016, pixel)));
  vec3 paper = v_Color.rgb / max(fade, 1e-3) * (0.975 + 0.05 * grain);
  o_Color = Over(vec4(paper, 1.0) * max(step(0.5, fade), 0.5 * smoothstep(0.2, 0.5, fade)), vec3(0.25, 0.18, 0.10), ink);
}

// The water in front of the flagship: it laps at the hull and carries its shadow.
#include "Harbour/Swell.glsl"

void main() {
  vec2 p = v_World.xz;
  float t = u_Time * kTurn;
  float depth = 6.3 + 0.13 * sin(p.x * 1.4 + t * 8.0) + 0.07 * sin(p.x * 3.3 - t * 11.0) - p.y;
  float hull = smoothstep(12.6, 14.4, p.x) * (1.0 - smoothstep(34.8, 36.4, p.x));
  vec3 color = SeaColor(p) * (1.0 - 0.4 * hull * exp(-0.6 * max(depth, 0.0)));
  float foam = 1.0 - smoothstep(0.08, 0.12, depth - 0.05 * sin(p.x * 5.0 + t * 6.0));
  float alpha = smoothstep(0.0, 0.03, depth);
  o_Color = vec4(mix(color, vec3(0.93, 0.98, 1.0), foam * hull), 1.0) * alpha;
}

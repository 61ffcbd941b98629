// The sky and the sea behind the flagship.
#include "Harbour/Swell.glsl"

void main() {
  vec2 p = v_World.xz;
  float height = clamp((p.y - kHorizon) / 13.0, 0.0, 1.0);
  vec3 sky = mix(vec3(1.0, 0.91, 0.76), vec3(0.55, 0.79, 0.93), smoothstep(0.0, 0.4, height));
  sky = mix(sky, vec3(0.2, 0.48, 0.78), smoothstep(0.3, 1.0, height));
  sky += vec3(0.5, 0.4, 0.2) * exp(-0.3 * distance(p, vec2(32.0, 21.0)));
  o_Color = vec4(p.y > kHorizon ? min(sky, 1.0) : SeaColor(p), 1.0);
}

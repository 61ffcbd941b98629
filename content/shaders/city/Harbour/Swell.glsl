// The harbour is a picture in the XZ plane: Z is its height.
const float kHorizon = 17.6;
// Speeds are multiples of this, so that nothing jumps when the time wraps.
const float kTurn = 6.2831853 / 36.0;

vec3 SeaColor(vec2 p) {
  float nearness = clamp((kHorizon - p.y) / kHorizon, 0.0, 1.0);
  vec3 color = mix(vec3(0.56, 0.82, 0.88), vec3(0.13, 0.56, 0.72), smoothstep(0.0, 0.35, nearness));
  color = mix(color, vec3(0.03, 0.22, 0.42), smoothstep(0.35, 1.0, nearness));

  // Waves grow as they come nearer.
  float scale = nearness + 0.16;
  vec2 q = vec2(p.x / (0.5 + scale * 0.9), log(scale) * 26.0);
  float t = u_Time * kTurn;
  float roll = sin(q.y * 1.7 + sin(q.x * 0.9 + t * 4.0) * 1.1 + sin(q.x * 2.1 - t * 5.0 + q.y) * 0.4 - t * 6.0);
  float patches = sin(q.x * 1.3 + q.y * 0.83 + t * 3.0) * sin(q.x * 0.47 - q.y * 0.61 - t * 2.0);
  color *= 1.0 + 0.05 * smoothstep(-0.2, 0.2, roll) - 0.03;
  return mix(color, vec3(0.88, 0.97, 1.0), 0.5 * smoothstep(0.88, 0.98, roll) * smoothstep(0.15, 0.6, patches));
}

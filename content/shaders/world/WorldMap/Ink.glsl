// The cover of a line of that half width at that distance from its middle, smoothed over one pixel.
float Line(float away, float halfWidth, float pixel) {
  return clamp((halfWidth - abs(away)) / pixel + 0.5, 0.0, 1.0) * min(1.0, 2.0 * halfWidth / pixel);
}

// The signed distance to the nearest multiple of `period`.
float FromNearest(float value, float period) { return (fract(value / period + 0.5) - 0.5) * period; }

// Lays a colour over a premultiplied one.
vec4 Over(vec4 below, vec3 color, float cover) { return mix(below, vec4(color, 1.0), cover); }

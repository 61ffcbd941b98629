// The sea fades into the bare sheet at the edge of the chart.
#pragma queue 2900

void main() {
  float grain = fract(sin(dot(floor(v_World.xz * 90.0), vec2(0.1298, 0.7823))) * 437.585);
  o_Color = vec4(v_Color.rgb * (0.975 + 0.05 * grain), v_Color.a);
}

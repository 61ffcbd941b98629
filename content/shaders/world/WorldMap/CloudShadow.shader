// The shadows of clouds, wandering over land and sea.
#pragma queue 2100

uniform sampler2D _NoiseMap;
uniform vec4 _Color = vec4(0.01, 0.06, 0.16, 0.17);

void main() {
  float cloud = texture(_NoiseMap, v_World.xz * 0.021 + u_Time * vec2(10.0, 4.0) / 3600.0).g;
  o_Color = vec4(_Color.rgb, 1.0) * _Color.a * smoothstep(0.55, 0.68, cloud);
}

// A flat picture with hard edges.
#pragma queue 2600

uniform sampler2D _MainTex;

void main() {
  vec4 color = texture(_MainTex, v_Uv) * v_Color;
  if (color.a < 0.5) discard;
  o_Color = vec4(color.rgb / color.a, 1.0);
}

// A leg of a fleet's route: `_Tiling` marks that run from its start to its end.
#pragma queue 2400

uniform sampler2D _MainTex;
uniform float _Tiling = 1;

void main() {
  vec2 uv = vec2(v_Uv.x, v_Uv.y * _Tiling - u_Time * 1.5);
  o_Color = textureGrad(_MainTex, vec2(uv.x, fract(uv.y)), dFdx(uv), dFdy(uv)) * v_Color;
}

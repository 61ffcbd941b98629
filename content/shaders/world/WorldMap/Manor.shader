// A territory: a wash over each cell, and an outline along the edges whose two corners both have full alpha.
#pragma queue 2300

uniform sampler2D _MainTex;
// A cut through the outline, from inside the territory at the left to its edge at the right.
uniform sampler2D _OutlineTex;

void main() {
  // Alpha is linear over each triangle, so it can be carried on from here to the middle of each side of the cell.
  mat2 uvPerPixel = mat2(dFdx(v_Uv), dFdy(v_Uv));
  vec2 slope = vec2(dFdx(v_Color.a), dFdy(v_Color.a)) * inverse(uvPerPixel);
  vec2 side = step(0.5, v_Uv);
  vec2 toSide = side - v_Uv;
  vec2 onSide = v_Color.a + slope * toSide;
  vec2 nearness = (1.0 - abs(toSide) * 2.0) * step(0.97, onSide);

  vec4 outline = textureLod(_OutlineTex, vec2(clamp(max(nearness.x, nearness.y), 0.01, 0.99), 0.5), 0.0);
  o_Color = outline + texture(_MainTex, v_Uv) * (1.0 - outline.a);
}

// A tile's control map, as the world generator paints it (tools/worldgen/CoastMap.h).
uniform sampler2D _Control;

struct Coast {
  // Cells from the waterline, positive at sea: `near` is fine and stops at 2, `far` is coarse and stops at 12.
  float near;
  float far;
  // From 0 to 1: the height of the land, or the depth of the open sea.
  float relief;
};

Coast ReadCoast() {
  // Neighbouring tiles share their edge texels, so the outermost texel centres lie on the tile's edges.
  vec2 size = vec2(textureSize(_Control, 0));
  vec3 texel = textureLod(_Control, (v_Uv * (size - 1.0) + 0.5) / size, 0.0).rgb;
  return Coast((texel.r - 0.5) * 4.0, (texel.g - 0.5) * 24.0, texel.b);
}

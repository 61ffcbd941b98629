// A tile's control map, as the world generator paints it (tools/worldgen/CoastMap.h).
uniform sampler2D _Control;

struct Coast {
  // Cells from the waterline, positive at sea: `near` is fine and stops at 2, `far` is coarse and stops at 12.
  float near;
  float far;
  // From 0 to 1: the height of the land, or the depth of the open sea.
  float relief;
};

Coast Decode(vec3 texel) { return Coast((texel.r - 0.5) * 4.0, (texel.g - 0.5) * 24.0, texel.b); }

// Neighbouring tiles share their edge texels, so the outermost texel centres lie on the tile's edges.
vec2 TexelPlace() { return v_Uv * vec2(textureSize(_Control, 0) - 1); }

Coast RoughCoast() { return Decode(textureLod(_Control, (TexelPlace() + 0.5) / vec2(textureSize(_Control, 0)), 0.0).rgb); }

// A texel covers hundreds of pixels, and a sampler that blends in eight bits would draw the surf as a staircase.
Coast ReadCoast() {
  ivec2 low = min(ivec2(TexelPlace()), textureSize(_Control, 0) - 2);
  vec2 share = TexelPlace() - vec2(low);
  vec3 below = mix(texelFetch(_Control, low, 0).rgb, texelFetch(_Control, low + ivec2(1, 0), 0).rgb, share.x);
  vec3 above = mix(texelFetch(_Control, low + ivec2(0, 1), 0).rgb, texelFetch(_Control, low + 1, 0).rgb, share.x);
  return Decode(mix(below, above, share.y));
}

#pragma once

#include <string>

#include "base/Trackable.h"
#include "engine/scene/Math.h"

namespace velmora {

class Asset;
class Image;
class Sprite;
class SpriteRenderer;
class Texture;

namespace Utility {

// These give nothing for an asset that is neither a sprite nor a texture.
Ref<Texture> ToTexture2D(const Ref<Asset>& asset);
Ref<Sprite> ToSprite(const Ref<Asset>& asset);
// For nine-slicing: left, bottom, right, top. A sprite that has a border of its own keeps it.
Ref<Sprite> ToSprite(const Ref<Asset>& asset, const Vector4& border);
// Stretches only its middle row.
Ref<Sprite> ToVerticallySlicedSprite(const Ref<Asset>& asset);
// A texture as it is; nothing for a sprite.
Ref<Texture> ToTexture(const Ref<Asset>& asset);

void ToGray(const Handle<Image>& image);
void ToNormal(const Handle<Image>& image);

// These hide the element, load the picture, and then show the element if `active`. Of several requests for one
// element the last wins, so a reused cell never shows an earlier picture. After a failed load it stays hidden.
void SetSprite(const Handle<Image>& image, const std::string& path, bool active = true, bool nativeSize = false);
void SetSprite(const Handle<SpriteRenderer>& render, const std::string& path, bool active = true);
// Hides the element, and keeps a picture that is still loading from showing it again.
void ClearSprite(const Handle<Image>& image);
void SetSpriteWithBorder(const Handle<Image>& image, const std::string& path, const Vector4& border, bool active = true,
                         bool nativeSize = false);
// With the border of ToVerticallySlicedSprite.
void SetSpriteWithBorder(const Handle<Image>& image, const std::string& path, bool active = true,
                         bool nativeSize = false);

}  // namespace Utility
}  // namespace velmora

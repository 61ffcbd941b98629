/*
 * Loads pictures by path and puts them on images and sprite renderers, converting textures to
 * sprites and adding borders on the way. Every setter goes through LoadPicture, which keeps the
 * pending load in a SpriteRequest on the element's object, so a newer request or ClearSprite
 * replaces or ends the older one. SetSprite hides the image by disabling the component, the
 * bordered variants by deactivating the object; HasDisabledImage lets the others undo the former
 * when its load is given up.
 */
#include "core/services/objects/SpriteUtility.h"

#include "base/Log.h"
#include "base/Scope.h"
#include "core/resources/ResourceComponent.h"
#include "engine/assets/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace velmora::Utility {
namespace {

// The image shader draws this tint as grey.
constexpr Color kGreyTint{1, 0, 0, 1};

// The one picture that an element is waiting for.
class SpriteRequest : public Component {
 public:
  // A copy takes over HasDisabledImage though not the load, so that a cloned image which was
  // disabled can still be enabled later.
  VELMORA_COMPONENT(SpriteRequest)

  SpriteRequest() = default;
  // A clone waits for nothing.
  SpriteRequest(const SpriteRequest& other) : Component(other), HasDisabledImage(other.HasDisabledImage) {}

  // Kept per scene object, so elements on the same object share one pending load.
  Scope Loading;
  // SetSprite has disabled the image and not yet decided about it.
  bool HasDisabledImage = false;
};
VELMORA_DEFINE_COMPONENT(SpriteRequest);

using Apply = std::function<void(const Ref<Asset>&)>;

void LoadPicture(const Component& element, const std::string& path, Apply apply) {
  Scope& loading = element.Object().GetOrAddComponent<SpriteRequest>()->Loading;
  // Ends the previous load first, or an older picture arriving late could cover the newer one.
  loading.End();
  // The element holds what it shows, so the load's use goes back at once and the pool can let the picture go later.
  const auto onLoaded = [path, apply = std::move(apply)](const Ref<Asset>& asset) {
    // The asset is still passed on after the error, so that the element leaves its waiting state.
    if (!ToSprite(asset)) Log::Error("SetSprite path = {0} e = {1}", path, "The asset is not a picture.");
    apply(asset);
  };
  GameCore::Resource().Load<Asset>(path, loading.Bind(Delegate<void(const Ref<Asset>&)>(&element, onLoaded)));
}

bool& HasDisabled(const Image& image) { return image.Object().GetOrAddComponent<SpriteRequest>()->HasDisabledImage; }

void Show(Image& image, Ref<Sprite> sprite, bool active, bool nativeSize) {
  image.SetSprite(std::move(sprite));
  // Only after the sprite is set, because the native size comes from it.
  if (nativeSize) image.SetNativeSize();
  image.Object().SetActive(active);
}

void SetSlicedSprite(const Handle<Image>& image, const std::string& path, bool active, bool nativeSize,
                     std::function<Ref<Sprite>(const Ref<Asset>&)> slice) {
  if (!image) return;
  image->Object().SetActive(false);
  // An unfinished SetSprite may have left the image disabled. Its callback will not come now, and
  // Show changes only the object's active state, so the image is enabled here.
  if (std::exchange(HasDisabled(*image), false)) image->SetEnabled(true);
  LoadPicture(*image, path, [=](const Ref<Asset>& asset) { Show(*image, slice(asset), active, nativeSize); });
}

}  // namespace

Ref<Texture> ToTexture(const Ref<Asset>& asset) { return asset.As<Texture>(); }

Ref<Texture> ToTexture2D(const Ref<Asset>& asset) {
  const Ref<Sprite> sprite = asset.As<Sprite>();
  return sprite ? sprite->GetTexture() : ToTexture(asset);
}

Ref<Sprite> ToSprite(const Ref<Asset>& asset) {
  const Ref<Texture> texture = ToTexture(asset);
  // A texture gets a new Sprite on each call, while an asset that is a sprite is returned as it
  // is, shared.
  return texture ? MakeRef<Sprite>(texture) : asset.As<Sprite>();
}

Ref<Sprite> ToSprite(const Ref<Asset>& asset, const Vector4& border) {
  const Ref<Sprite> sprite = ToSprite(asset);
  // A border that the sprite already has wins over the given one.
  if (!sprite || sprite->Border != Vector4()) return sprite;
  const auto sliced = MakeRef<Sprite>(*sprite);  // Others share the loaded one.
  sliced->Border = border;
  return sliced;
}

Ref<Sprite> ToVerticallySlicedSprite(const Ref<Asset>& asset) {
  const Ref<Sprite> sprite = ToSprite(asset);
  if (!sprite) return nullptr;
  // For a height of 65, both borders are 32 and one row is left to stretch; for 64 they meet in
  // the middle.
  const float half = std::floor(sprite->Size().y / 2);
  return ToSprite(sprite, {0, half, 0, half});
}

void ToGray(const Handle<Image>& image) { image->SetColor(kGreyTint); }
void ToNormal(const Handle<Image>& image) { image->SetColor(Color::White()); }

void SetSprite(const Handle<Image>& image, const std::string& path, bool active, bool nativeSize) {
  if (!image) return;
  // Hides the old picture during the load without changing whether the object is active.
  image->SetEnabled(false);
  HasDisabled(*image) = true;
  LoadPicture(*image, path, [=](const Ref<Asset>& asset) {
    // The decision about the image falls here, so no one else has to enable it afterwards.
    HasDisabled(*image) = false;
    image->SetEnabled(active);
    Show(*image, ToSprite(asset), active, nativeSize);
  });
}

void ClearSprite(const Handle<Image>& image) {
  if (!image) return;
  // Looks without adding: an element that never loaded a picture has nothing to end.
  if (const auto request = image->GetComponent<SpriteRequest>()) {
    request->Loading.End();
    // Otherwise the image would stay invisible when its object is next activated.
    if (std::exchange(request->HasDisabledImage, false)) image->SetEnabled(true);
  }
  image->Object().SetActive(false);
}

void SetSprite(const Handle<SpriteRenderer>& render, const std::string& path, bool active) {
  if (!render) return;
  // No flag records this, as HasDisabledImage concerns images only. The object's active state is
  // left alone throughout.
  render->SetEnabled(false);
  LoadPicture(*render, path, [=](const Ref<Asset>& asset) {
    render->SetPicture(ToSprite(asset));
    render->SetEnabled(active);
  });
}

void SetSpriteWithBorder(const Handle<Image>& image, const std::string& path, const Vector4& border, bool active,
                         bool nativeSize) {
  SetSlicedSprite(image, path, active, nativeSize,
                  [border](const Ref<Asset>& asset) { return ToSprite(asset, border); });
}

void SetSpriteWithBorder(const Handle<Image>& image, const std::string& path, bool active, bool nativeSize) {
  SetSlicedSprite(image, path, active, nativeSize, ToVerticallySlicedSprite);
}

}  // namespace velmora::Utility

/*
 * Loads the picture of a key for the current language, and loads it again on enabling if the
 * language has changed since. SetKey notes the language it loads for, and OnEnable compares it
 * with the present one, so a hidden image catches up when it is shown.
 */
#include "core/widgets/CommonImage.h"

#include "core/framework/AssetUtility.h"
#include "core/framework/GameComponentManager.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/services/localization/LocalizedAssets.h"
#include "core/services/objects/SpriteUtility.h"

namespace velmora {

void CommonImage::SetKey(std::string key) {
  PictureKey = std::move(key);
  const auto localization = GameComponentManager::GetComponent<LocalizationComponent>();
  // Without the localization component the key is stored but no language is noted, so a later
  // OnEnable can still load it.
  if (!Localized || !localization) return;
  // Noted first, because the arriving picture enables the image again.
  m_OldLanguage = localization->Language();
  Utility::SetSprite(Handle<Image>(this), AssetUtility::GetLocalizationImageAsset(PictureKey), true, UsesNativeSize);
}

void CommonImage::ChangeLangue() {
  if (!PictureKey.empty()) SetKey(PictureKey);
}

void CommonImage::OnEnable() {
  Image::OnEnable();
  if (PictureKey.empty()) return;
  const auto localization = GameComponentManager::GetComponent<LocalizationComponent>();
  // A key written straight into PictureKey leaves the noted language at Unspecified, which differs
  // from a real one, so the first enabling loads it.
  if (localization && localization->Language() != m_OldLanguage) ChangeLangue();
}

VELMORA_DEFINE_COMPONENT(CommonImage);

}  // namespace velmora

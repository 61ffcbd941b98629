/*
 * Builds asset paths in the folder of the language that the localization service reports at the
 * time of the call, so a path kept across a change of language goes stale. Dictionary and font
 * paths are returned without a lookup; a picture may fall back to its English version.
 */
#include "core/services/localization/LocalizedAssets.h"

#include "base/Format.h"
#include "core/framework/GameComponentManager.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/LocalizationComponent.h"

namespace velmora::AssetUtility {
namespace {

Language CurrentLanguage() { return GameCore::Localization().Language(); }

}  // namespace

std::string GetDictionaryAsset(std::string_view assetName) {
  return Format("Assets/Res/Localization/{0}/Dictionaries/{1}.xml", CurrentLanguage(), assetName);
}

std::string GetFontAsset(std::string_view assetName) {
  return Format("Assets/Res/Localization/{0}/Fonts/{1}.ttf", CurrentLanguage(), assetName);
}

std::string GetLocalizationImageAsset(std::string_view assetName) {
  constexpr std::string_view kPattern = "Assets/Res/UI_Textures/LocalizationImage/{0}/{1}.png";
  const Language language = CurrentLanguage();
  std::string asset = Format(kPattern, language, assetName);
  const auto resources = GameComponentManager::GetComponent<ResourceComponent>();
  // Without a ResourceComponent nothing can be checked, and the path in the current language is
  // returned as it is.
  if (language != Language::English && resources && !resources->HasAsset(asset)) {
    asset = Format(kPattern, Language::English, assetName);
  }
  return asset;
}

}  // namespace velmora::AssetUtility

#include "core/framework/AssetUtility.h"

#include "core/framework/GameComponentManager.h"
#include "core/framework/GameCore.h"
#include "core/framework/PathUtility.h"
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

// Every picture with words comes in English; another language shows that one where it has none of its own.
std::string GetLocalizationImageAsset(std::string_view assetName) {
  constexpr std::string_view kPattern = "Assets/Res/UI_Textures/LocalizationImage/{0}/{1}.png";
  const Language language = CurrentLanguage();
  std::string asset = Format(kPattern, language, assetName);
  const auto resources = GameComponentManager::GetComponent<ResourceComponent>();
  if (language != Language::English && resources && !resources->HasAsset(asset)) {
    asset = Format(kPattern, Language::English, assetName);
  }
  return asset;
}

std::string GetHeroCardBgAsset(std::string_view name) { return GetANewUiAsset(Format("CardBg{0}", name)); }
std::string GetHeroCardDecorative(std::string_view name) { return GetANewUiAsset(Format("CardDecorative{0}", name)); }
std::string GetHeroCardEdge(std::string_view name) { return GetANewUiAsset(Format("CardEdge{0}", name)); }
std::string GetHeroCardEdge(int grade) { return GetHeroCardEdge(Ur2ImageExt(grade)); }

std::string Ur2ImageExt(int grade) {
  switch (grade) {
    case 1: return "_Common_SSR";
    case 2: return "_Common_SR";
    case 3: return "_Common_R";
    default: return "_Common_N";
  }
}

std::string GetTemporarilyPartDataPath(std::string_view folder, std::string_view name, int64_t userId) {
  return Utility::Path::GetCombinePath({folder, Format("{0}_{1}.json", name, userId)});
}

}  // namespace velmora::AssetUtility

// The asset names that lie in the folder of the current language.
#pragma once

#include <string>
#include <string_view>

namespace velmora::AssetUtility {

std::string GetDictionaryAsset(std::string_view assetName);
std::string GetFontAsset(std::string_view assetName);
// Every picture with words comes in English; another language shows that one where it has none of its own.
std::string GetLocalizationImageAsset(std::string_view assetName);

}  // namespace velmora::AssetUtility

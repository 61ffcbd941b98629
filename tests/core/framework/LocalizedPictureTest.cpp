/*
 * Checks that looking up a localized picture gives the path in the current language's folder when
 * it exists, and the English path otherwise.
 */
#include "core/framework/AssetUtility.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/services/localization/LocalizedAssets.h"
#include "core/support/CoreFixture.h"
#include "core/support/ProvideAssets.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using LocalizedPictureTest = CoreFixture;

TEST_F(LocalizedPictureTest, ALanguageWithoutItsOwnPictureShowsTheEnglishOne) {
  constexpr const char* kEnglishBanner = "Assets/Res/UI_Textures/LocalizationImage/English/Banner.png";
  constexpr const char* kKoreanSign = "Assets/Res/UI_Textures/LocalizationImage/Korean/Sign.png";
  ProvideAssets({{kEnglishBanner, ""}, {kKoreanSign, ""}});
  Step();
  GameCore::Localization().SetLanguage(Language::Korean);
  // Banner is provided only in English, so Korean falls back to it; Sign has a Korean file, which
  // is taken directly.
  EXPECT_EQ(AssetUtility::GetLocalizationImageAsset("Banner"), kEnglishBanner);
  EXPECT_EQ(AssetUtility::GetLocalizationImageAsset("Sign"), kKoreanSign);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

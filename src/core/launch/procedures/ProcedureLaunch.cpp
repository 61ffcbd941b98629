/*
 * Applies the player's saved settings as the launch begins, then hands over to the splash
 * procedure. The steps pass nothing to each other directly: they read and write the shared
 * setting, localization and resource components. The language has to come first, because the
 * variant is derived from whatever language the localization component holds by then.
 */
#include "core/launch/procedures/ProcedureLaunch.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/Constant.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/launch/Version.h"
#include "core/launch/procedures/ProcedureSplash.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/SettingComponent.h"
#include "core/services/localization/LocalizationComponent.h"
#include "engine/app/Application.h"

namespace velmora {
namespace {

constexpr std::array kSupportedLanguages = {Language::ChineseSimplified, Language::English, Language::Indonesian,
                                            Language::Korean, Language::Russian};
constexpr std::string_view kDefaultVariant = "en-us";

Language DefaultLanguage() {
  const std::string& sdkType = GameCore::BuiltinData().GameConfig.SdkType;
  // The type is compared as text, so an empty or unknown one gives English.
  return sdkType == "0" || sdkType == "2" ? Language::ChineseSimplified : Language::English;
}

void InitLanguageSettings() {
  SettingComponent& setting = GameCore::Setting();
  Language language = GameCore::Localization().Language();
  int stored = 0;
  // A saved language wins over the one that the localization component reports. The cast accepts
  // any number, and the list test below catches a value that is not a supported language.
  if (setting.HasSetting(Constant::Setting::Language)) {
    stored = setting.GetInt(Constant::Setting::Language);
    language = static_cast<Language>(stored);
  }
  if (!Contains(kSupportedLanguages, language)) {
    language = DefaultLanguage();
    // Only a replacement is written back. A supported language that was merely reported stays
    // unsaved, so the next start asks the localization component again.
    setting.SetInt(Constant::Setting::Language, EnumValue(language));
    setting.Save();
  }
  GameCore::Localization().SetLanguage(language);
  // `stored` is the number as it was read, or 0 if none was saved, so after a replacement it can
  // differ from the language in use.
  Log::Info("Init language settings complete, current language is '{0}'. languageSetting is {1}", language, stored);
}

void InitCurrentVariant() {
  std::string_view variant = Utility::Localization::LanguageToCode(GameCore::Localization().Language());
  if (variant.empty()) variant = kDefaultVariant;
  GameCore::Resource().SetCurrentVariant(std::string(variant));
  Log::Info("Init current variant complete. {0}", variant);
}

void InitQualitySettings() {
  const int level = GameCore::Setting().GetInt(Constant::Setting::QualityLevel, 0);
  Application::Instance().QualityLevel = level;
  Log::Info("Init quality settings complete. level is {0}", level);
}

// The groups take the player's switches when the sound component starts.
void InitSoundSettings() { Log::Info("Init sound settings complete."); }

}  // namespace

void ProcedureLaunch::OnEnter(ProcedureOwner& owner) {
  LaunchProcedure::OnEnter(owner);
  InitLanguageSettings();
  InitCurrentVariant();
  InitQualitySettings();
  InitSoundSettings();
  GameCore::BuiltinData().InitDefaultDictionary();
  Log::Info("Game Version: {0} ({1})", Version::GameVersion(), Version::InternalGameVersion());
  Log::Info("Engine Version: {0}", Application::Instance().Version);
  GoTo<ProcedureSplash>();
}

}  // namespace velmora

/*
 * Holds the texts of the current language in a table by key and answers lookups from it. Init
 * picks the helper that reads dictionaries and the language; LoadDictionary then fetches an asset,
 * and its success callback empties the table and has the helper refill it through AddRawString.
 * Setting a language loads nothing by itself, so a dictionary load has to follow it. Lookups for
 * display turn a missing key or a bad format into a visible text, while the raw string methods
 * throw on an empty key.
 */
#include "core/services/localization/LocalizationComponent.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/Constant.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/SettingComponent.h"
#include "core/services/localization/LocalizedAssets.h"
#include "engine/app/DeviceInfo.h"
#include "engine/assets/TextAsset.h"

namespace velmora {
namespace {

constexpr const char* kInvalidKey = "Key is invalid.";
// Part of the stored data: under another spelling Init would miss a value saved under this one and
// take the device's language.
constexpr const char* kInitialLanguageSetting = "SettingLangue";

std::string NoKeyText(std::string_view key) { return Format("<NoKey>{0}", key); }

// Key "Hp", text "HP {1}" and the argument 5 give "<Error>Hp,HP {1},5," and then the message of
// the error.
std::string FormatErrorText(std::string_view key, std::string_view text, std::span<const FormatArg> args,
                            const FormatError& error) {
  std::string result = Format("<Error>{0},{1}", key, text);
  for (const FormatArg& arg : args) result += "," + arg.ToString();
  return result + "," + error.what();
}

}  // namespace

// Kept out of line so that Localize.h, which the component's own header includes, needs no
// knowledge of the component.
std::string LocalizeList(std::string_view key, std::span<const FormatArg> args) {
  return GameCore::Localization().GetStringList(key, args);
}

void LocalizationComponent::Init() {
  if (auto helper = LocalizationHelper::CreateHelper(LocalizationHelperTypeName, *this)) {
    SetLocalizationHelper(std::move(helper));
  } else {
    // The XML helper that the member starts with stays in use, so dictionaries can still be read.
    Log::Error("Can not create localization helper.");
  }
  const SettingComponent& setting = GameCore::Setting();
  SetLanguage(setting.HasSetting(kInitialLanguageSetting)
                  ? static_cast<velmora::Language>(setting.GetInt(kInitialLanguageSetting))
                  : SystemLanguage());
}

void LocalizationComponent::SetLocalizationHelper(std::unique_ptr<LocalizationHelper> helper) {
  // Refusing null here keeps the helper that is already set.
  if (!helper) throw ClientCoreException("Localization helper is invalid.");
  m_LocalizationHelper = std::move(helper);
}

void LocalizationComponent::SetLanguage(velmora::Language language) {
  if (language == velmora::Language::Unspecified) throw ClientCoreException("Language is invalid.");
  m_Language = language;
}

Language LocalizationComponent::SystemLanguage() const { return LanguageOfLocale(DeviceInfo::Instance().Locale); }

void LocalizationComponent::LoadDictionary(const std::string& dictionaryName, const UserData& userData) {
  if (dictionaryName.empty()) {
    Log::Warning("Dictionary name is invalid.");
    return;
  }
  LoadDictionary(dictionaryName, AssetUtility::GetDictionaryAsset(dictionaryName),
                 Constant::AssetPriority::DictionaryAsset, userData);
}

// The callbacks do the rest once the asset arrives. If the asset fails to load, the table keeps
// its old texts; if it loads but can not be parsed, the old texts are gone and the pairs read
// before the failure remain. With two loads under way, the one that arrives last fills the table.
void LocalizationComponent::LoadDictionary(const std::string& dictionaryName, const std::string& dictionaryAssetName,
                                           int priority, const UserData& userData) {
  if (dictionaryName.empty()) {
    Log::Error("Dictionary name is invalid.");
    return;
  }
  // The names and the user data are captured by copy, since the callback may run after the
  // caller's strings are gone. The loader's own user data is ignored in favour of the captured
  // one.
  const auto onLoaded = [=, this](const std::string& assetName, const Ref<Asset>& asset, float duration,
                                  const UserData&) {
    // Not before: the screens go on asking for texts while the new ones load.
    m_Dictionary.clear();
    const bool parsed = ParseDictionaryAsset(dictionaryName, asset);
    // Only after parsing, which reads the text out of the asset. The table holds copies, so
    // nothing in it depends on the asset afterwards.
    GameCore::Resource().UnloadAsset(asset);
    if (!parsed) {
      ReportLoadFailure(dictionaryName, assetName,
                        Format("Load dictionary failure in helper, asset name '{0}'.", assetName), userData);
    } else if (EnableLoadDictionarySuccessEvent) {
      LoadDictionarySuccessEventArgs::Fire(dictionaryName, assetName, duration, userData);
    }
  };
  const auto onFailed = [=, this](const std::string& assetName, LoadResourceStatus status,
                                  const std::string& errorMessage, const UserData&) {
    ReportLoadFailure(dictionaryName, assetName,
                      Format("Load dictionary failure, asset name '{0}', status '{1}', error message '{2}'.", assetName,
                             status, errorMessage),
                      userData);
  };
  const auto onUpdate = [=, this](const std::string& assetName, float progress, const UserData&) {
    if (EnableLoadDictionaryUpdateEvent)
      LoadDictionaryUpdateEventArgs::Fire(dictionaryName, assetName, progress, userData);
  };
  const auto onDependencyAsset = [=, this](const std::string& assetName, const std::string& dependencyAssetName,
                                           int loadedCount, int totalCount, const UserData&) {
    if (EnableLoadDictionaryDependencyAssetEvent) {
      LoadDictionaryDependencyAssetEventArgs::Fire(dictionaryName, assetName, dependencyAssetName, loadedCount,
                                                   totalCount, userData);
    }
  };
  GameCore::Resource().LoadAsset(dictionaryAssetName,
                                 {.Success = {this, onLoaded},
                                  .Failure = {this, onFailed},
                                  .Update = {this, onUpdate},
                                  .DependencyAsset = {this, onDependencyAsset}},
                                 priority);
}

void LocalizationComponent::ReportLoadFailure(const std::string& name, const std::string& assetName,
                                              const std::string& errorMessage, const UserData& userData) const {
  Log::Warning("Load dictionary failure, asset name '{0}', error message '{1}'.", assetName, errorMessage);
  // The switch silences only the event; the warning is logged either way.
  if (EnableLoadDictionaryFailureEvent) LoadDictionaryFailureEventArgs::Fire(name, assetName, errorMessage, userData);
}

bool LocalizationComponent::ParseDictionaryAsset(const std::string& dictionaryName, const Ref<Asset>& asset) {
  const auto textAsset = asset.As<TextAsset>();
  // Covers an asset of another type, which the cast turns into null.
  if (!textAsset) {
    Log::Warning("Dictionary asset '{0}' is invalid.", dictionaryName);
    return false;
  }
  if (!ParseDictionary(textAsset->Text())) {
    Log::Warning("Dictionary asset '{0}' parse failure.", dictionaryName);
    return false;
  }
  return true;
}

// Adds to the table without clearing it, so several texts can be read one after another as long as
// their keys differ. The user data plays no part.
bool LocalizationComponent::ParseDictionary(std::string_view text, const UserData&) {
  if (!m_LocalizationHelper) throw ClientCoreException("You must set localization helper first.");
  return m_LocalizationHelper->ParseDictionary(text);
}

std::string LocalizationComponent::GetStringList(std::string_view key, std::span<const FormatArg> args) const {
  const auto found = m_Dictionary.find(key);
  if (found == m_Dictionary.end()) {
    // AddRawString refuses empty keys, so an empty key is never found and ends here too.
    const std::string complaint = key.empty() ? kInvalidKey : NoKeyText(key);
    // Passed as an argument and not as the pattern, because a key may contain braces.
    Log::Error("{0}", complaint);
    return complaint;
  }
  // Skips formatting altogether, so braces in the text can not cause an error here.
  if (args.empty()) return found->second;
  try {
    return FormatList(found->second, args);
  } catch (const FormatError& error) {
    return FormatErrorText(key, found->second, args, error);
  }
}

bool LocalizationComponent::HasRawString(std::string_view key) const {
  // The other raw string methods call this one first and get their check for an empty key from it.
  if (key.empty()) throw ClientCoreException(kInvalidKey);
  return m_Dictionary.contains(key);
}

std::string LocalizationComponent::GetRawString(std::string_view key) const {
  return HasRawString(key) ? m_Dictionary.find(key)->second : NoKeyText(key);
}

bool LocalizationComponent::AddRawString(std::string_view key, std::string_view value) {
  // A duplicate key gives false and the first value stands. To replace a text, remove it first.
  return !HasRawString(key) && m_Dictionary.emplace(key, value).second;
}

bool LocalizationComponent::RemoveRawString(std::string_view key) {
  if (!HasRawString(key)) return false;
  // Erased by iterator, because erasing by a string_view key needs C++23.
  m_Dictionary.erase(m_Dictionary.find(key));
  return true;
}

}  // namespace velmora

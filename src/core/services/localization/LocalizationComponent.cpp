#include "core/services/localization/LocalizationComponent.h"

#include <pugixml.hpp>

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/Constant.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/SettingComponent.h"
#include "engine/app/DeviceInfo.h"
#include "engine/assets/TextAsset.h"

namespace velmora {
namespace {

constexpr const char* kInvalidKey = "Key is invalid.";
constexpr const char* kInitialLanguageSetting = "SettingLangue";

std::string NoKeyText(std::string_view key) { return Format("<NoKey>{0}", key); }

std::string FormatErrorText(std::string_view key, std::string_view text, std::span<const FormatArg> args,
                            const FormatError& error) {
  std::string result = Format("<Error>{0},{1}", key, text);
  for (const FormatArg& arg : args) result += "," + arg.ToString();
  return result + "," + error.what();
}

std::string_view RequiredAttribute(const pugi::xml_node& element, const char* name) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) throw ClientCoreException(Format("Element '{0}' has no attribute '{1}'.", element.name(), name));
  return attribute.value();
}

void ReportLoadFailure(const std::string& name, const std::string& assetName, const std::string& errorMessage,
                       const UserData& userData) {
  Log::Warning("Load dictionary failure, asset name '{0}', error message '{1}'.", assetName, errorMessage);
  LoadDictionaryFailureEventArgs::Fire(name, assetName, errorMessage, userData);
}

}  // namespace

std::string LocalizeList(std::string_view key, std::span<const FormatArg> args) {
  return GameCore::Localization().GetStringList(key, args);
}

void LocalizationComponent::Init() {
  const SettingComponent& setting = GameCore::Setting();
  SetLanguage(setting.HasSetting(kInitialLanguageSetting)
                  ? static_cast<velmora::Language>(setting.GetInt(kInitialLanguageSetting))
                  : SystemLanguage());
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

void LocalizationComponent::LoadDictionary(const std::string& dictionaryName, const std::string& dictionaryAssetName,
                                           int priority, const UserData& userData) {
  if (dictionaryName.empty()) {
    Log::Error("Dictionary name is invalid.");
    return;
  }
  const auto onLoaded = [=, this](const std::string& assetName, const Ref<Asset>& asset, float duration,
                                  const UserData&) {
    // Not before: the screens go on asking for texts while the new ones load.
    m_Dictionary.clear();
    const bool parsed = ParseDictionaryAsset(dictionaryName, asset);
    GameCore::Resource().UnloadAsset(asset);
    if (parsed) {
      LoadDictionarySuccessEventArgs::Fire(dictionaryName, assetName, duration, userData);
    } else {
      ReportLoadFailure(dictionaryName, assetName,
                        Format("Load dictionary failure in helper, asset name '{0}'.", assetName), userData);
    }
  };
  const auto onFailed = [=](const std::string& assetName, LoadResourceStatus status, const std::string& errorMessage,
                            const UserData&) {
    ReportLoadFailure(dictionaryName, assetName,
                      Format("Load dictionary failure, asset name '{0}', status '{1}', error message '{2}'.", assetName,
                             status, errorMessage),
                      userData);
  };
  GameCore::Resource().LoadAsset(dictionaryAssetName, {.Success = {this, onLoaded}, .Failure = {this, onFailed}},
                                 priority);
}

bool LocalizationComponent::ParseDictionaryAsset(const std::string& dictionaryName, const Ref<Asset>& asset) {
  const auto textAsset = asset.As<TextAsset>();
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

bool LocalizationComponent::ParseDictionary(std::string_view text) {
  try {
    return ParseXml(text);
  } catch (const ClientCoreException& error) {
    Log::Warning("Can not parse dictionary '{0}' with exception '{1}'.", text, error.what());
    return false;
  }
}

bool LocalizationComponent::ParseXml(std::string_view text) {
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    throw ClientCoreException(result.description());
  }
  const pugi::xml_node root = document.child("Dictionaries");
  if (!root) throw ClientCoreException("The root element is not 'Dictionaries'.");

  const std::string languageName = EnumName(m_Language);
  for (const pugi::xml_node& dictionary : root.children("Dictionary")) {
    if (RequiredAttribute(dictionary, "Language") != languageName) continue;
    for (const pugi::xml_node& pair : dictionary.children("String")) {
      const std::string_view key = RequiredAttribute(pair, "Key");
      if (!AddRawString(key, RequiredAttribute(pair, "Value"))) {
        Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.", key);
        return false;
      }
    }
  }
  return true;
}

std::string LocalizationComponent::GetStringList(std::string_view key, std::span<const FormatArg> args) const {
  const auto found = m_Dictionary.find(key);
  if (found == m_Dictionary.end()) {
    const std::string complaint = key.empty() ? kInvalidKey : NoKeyText(key);
    Log::Error(complaint);
    return complaint;
  }
  if (args.empty()) return found->second;
  try {
    return FormatList(found->second, args);
  } catch (const FormatError& error) {
    return FormatErrorText(key, found->second, args, error);
  }
}

bool LocalizationComponent::HasRawString(std::string_view key) const {
  if (key.empty()) throw ClientCoreException(kInvalidKey);
  return m_Dictionary.contains(key);
}

std::string LocalizationComponent::GetRawString(std::string_view key) const {
  return HasRawString(key) ? m_Dictionary.find(key)->second : NoKeyText(key);
}

bool LocalizationComponent::AddRawString(std::string_view key, std::string_view value) {
  return !HasRawString(key) && m_Dictionary.emplace(key, value).second;
}

bool LocalizationComponent::RemoveRawString(std::string_view key) {
  if (!HasRawString(key)) return false;
  m_Dictionary.erase(m_Dictionary.find(key));
  return true;
}

}  // namespace velmora

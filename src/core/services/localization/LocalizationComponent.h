#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/UserData.h"
#include "core/framework/ClientCoreComponent.h"
#include "core/framework/GameEventArgs.h"
#include "core/services/localization/Language.h"
#include "core/services/localization/LocalizationHelper.h"
#include "core/services/localization/Localize.h"

namespace velmora {

class Asset;

struct LoadDictionarySuccessEventArgs : GameEventArgs<LoadDictionarySuccessEventArgs> {
  std::string DictionaryName;
  std::string DictionaryAssetName;
  float Duration = 0;
  velmora::UserData UserData;
};

struct LoadDictionaryFailureEventArgs : GameEventArgs<LoadDictionaryFailureEventArgs> {
  std::string DictionaryName;
  std::string DictionaryAssetName;
  std::string ErrorMessage;
  velmora::UserData UserData;
};

// Off unless `LocalizationComponent::EnableLoadDictionaryUpdateEvent` is set.
struct LoadDictionaryUpdateEventArgs : GameEventArgs<LoadDictionaryUpdateEventArgs> {
  std::string DictionaryName;
  std::string DictionaryAssetName;
  float Progress = 0;
  velmora::UserData UserData;
};

// Off unless `LocalizationComponent::EnableLoadDictionaryDependencyAssetEvent` is set.
struct LoadDictionaryDependencyAssetEventArgs : GameEventArgs<LoadDictionaryDependencyAssetEventArgs> {
  std::string DictionaryName;
  std::string DictionaryAssetName;
  std::string DependencyAssetName;
  int LoadedCount = 0;
  int TotalCount = 0;
  velmora::UserData UserData;
};

// The texts of the current language, by key. Most callers need only `Localize`.
class LocalizationComponent : public ClientCoreComponent {
 public:
  void Init() override;

  velmora::Language Language() const { return m_Language; }
  // The table keeps the texts that it has until a dictionary is loaded.
  void SetLanguage(velmora::Language language);
  velmora::Language SystemLanguage() const;

  // Empties the table at once, and fires one of the two events above when the load has ended.
  void LoadDictionary(const std::string& dictionaryName, const UserData& userData = {});
  void LoadDictionary(const std::string& dictionaryName, const std::string& dictionaryAssetName, int priority,
                      const UserData& userData = {});
  // Adds the pairs of a dictionary text, read by the helper. After a failure the pairs before it stay.
  bool ParseDictionary(std::string_view text, const UserData& userData = {});

  // Chooses how dictionaries are read: "ClientCore.XmlLocalizationHelper" or "ClientCore.LocalizationHelper" for
  // tab-separated text. Read at `Init`.
  std::string LocalizationHelperTypeName = "ClientCore.XmlLocalizationHelper";
  void SetLocalizationHelper(std::unique_ptr<LocalizationHelper> helper);

  // Which results of `LoadDictionary` reach the bus.
  bool EnableLoadDictionarySuccessEvent = true;
  bool EnableLoadDictionaryFailureEvent = true;
  bool EnableLoadDictionaryUpdateEvent = false;
  bool EnableLoadDictionaryDependencyAssetEvent = false;

  // Never throws: a missing key or a text that does not fit its arguments yields a text that says so.
  // Without arguments the text is given as it is stored, placeholders and all.
  template <class... Args>
  std::string GetString(std::string_view key, const Args&... args) const {
    return GetStringList(key, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
  }
  std::string GetStringList(std::string_view key, std::span<const FormatArg> args) const;

  // These throw on an empty key.
  bool HasRawString(std::string_view key) const;
  std::string GetRawString(std::string_view key) const;
  bool AddRawString(std::string_view key, std::string_view value);
  bool RemoveRawString(std::string_view key);

  int DictionaryCount() const { return static_cast<int>(m_Dictionary.size()); }

 private:
  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  bool ParseDictionaryAsset(const std::string& dictionaryName, const Ref<Asset>& asset);
  void ReportLoadFailure(const std::string& name, const std::string& assetName, const std::string& errorMessage,
                         const UserData& userData) const;

  velmora::Language m_Language = velmora::Language::Unspecified;
  // XML until `Init` reads the setting, so that the built-in texts can be read before.
  std::unique_ptr<LocalizationHelper> m_LocalizationHelper = std::make_unique<XmlLocalizationHelper>(*this);
  std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> m_Dictionary;
};

}  // namespace velmora

#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/UserData.h"
#include "core/framework/ClientCoreComponent.h"
#include "core/framework/GameEventArgs.h"
#include "core/services/localization/Language.h"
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
  // Adds the current language's pairs of an XML dictionary. After a failure the pairs before it stay.
  bool ParseDictionary(std::string_view text);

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
  bool ParseXml(std::string_view text);

  velmora::Language m_Language = velmora::Language::Unspecified;
  std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> m_Dictionary;
};

}  // namespace velmora

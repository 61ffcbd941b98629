#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

class LocalizationComponent;

// Reads a dictionary text into the component's table: a line "#comment" or "\tkey\t\ttext" each, tab-separated.
// After a failure the pairs before it stay.
class LocalizationHelper {
 public:
  static constexpr char ColumnSplit = '\t';
  static constexpr int ColumnCount = 4;

  explicit LocalizationHelper(LocalizationComponent& localization) : m_Localization(localization) {}
  virtual ~LocalizationHelper() = default;

  // Logs what went wrong.
  bool ParseDictionary(std::string_view text);

  // By the name in the settings of the component; empty for a name it does not know.
  static std::unique_ptr<LocalizationHelper> CreateHelper(std::string_view typeName,
                                                          LocalizationComponent& localization);

 protected:
  // Throws ClientCoreException for a text that is not a dictionary.
  virtual bool Parse(std::string_view text);
  bool Add(std::string_view key, std::string_view value);

  LocalizationComponent& m_Localization;
};

// Reads the pairs of the current language out of "<Dictionaries><Dictionary Language="English"><String Key=""
// Value=""/>…".
class XmlLocalizationHelper final : public LocalizationHelper {
 public:
  using LocalizationHelper::LocalizationHelper;

 protected:
  bool Parse(std::string_view text) override;
};

}  // namespace velmora

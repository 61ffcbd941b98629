/*
 * Reads dictionary texts, tab-separated or XML, into the component's table. ParseDictionary is the
 * common entry: it calls the virtual Parse, which hands each pair to Add, and turns a
 * ClientCoreException into a logged failure. Reading stops at the first bad pair, and nothing
 * already added is taken back.
 */
#include "core/services/localization/LocalizationHelper.h"

#include <pugixml.hpp>

#include "base/Exception.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/framework/TextUtility.h"
#include "core/services/localization/LocalizationComponent.h"

namespace velmora {
namespace {

std::string_view RequiredAttribute(const pugi::xml_node& element, const char* name) {
  const pugi::xml_attribute attribute = element.attribute(name);
  // Only a missing attribute throws; one that is present but empty passes.
  if (!attribute) throw ClientCoreException(Format("Element '{0}' has no attribute '{1}'.", element.name(), name));
  return attribute.value();
}

// "\tkey\t\ttext" gives four columns: "", "key", "" and "text". The columns are views into the
// line, so the line must outlive them.
std::vector<std::string_view> SplitColumns(std::string_view line) {
  std::vector<std::string_view> columns;
  for (size_t start = 0;;) {
    const size_t end = line.find(LocalizationHelper::ColumnSplit, start);
    columns.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    // The piece after the last tab is added before this return, so a line without tabs gives one
    // column.
    if (end == std::string_view::npos) return columns;
    start = end + 1;
  }
}

}  // namespace

std::unique_ptr<LocalizationHelper> LocalizationHelper::CreateHelper(std::string_view typeName,
                                                                     LocalizationComponent& localization) {
  if (typeName == "ClientCore.XmlLocalizationHelper") return std::make_unique<XmlLocalizationHelper>(localization);
  if (typeName == "ClientCore.LocalizationHelper") return std::make_unique<LocalizationHelper>(localization);
  return nullptr;
}

bool LocalizationHelper::ParseDictionary(std::string_view text) {
  try {
    return Parse(text);
  } catch (const ClientCoreException& error) {
    // An empty key ends here as well, since AddRawString throws for it, whereas a duplicate key
    // comes back from Add as false.
    Log::Warning("Can not parse dictionary '{0}' with exception '{1}'.", text, error.what());
    return false;
  }
}

bool LocalizationHelper::Add(std::string_view key, std::string_view value) {
  if (m_Localization.AddRawString(key, value)) return true;
  Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.", key);
  return false;
}

bool LocalizationHelper::Parse(std::string_view text) {
  for (const std::string& line : Utility::Text::SplitToLines(text)) {
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> columns = SplitColumns(line);
    // A tab within the text itself makes a fifth column and ends the reading.
    if (columns.size() != ColumnCount) {
      Log::Warning("Can not parse dictionary '{0}'.", text);
      return false;
    }
    // The first and third columns are ignored.
    if (!Add(columns[1], columns[3])) return false;
  }
  return true;
}

bool XmlLocalizationHelper::Parse(std::string_view text) {
  pugi::xml_document document;
  // The buffer is copied by load_buffer, so the caller's text stays unchanged.
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    throw ClientCoreException(result.description());
  }
  const pugi::xml_node root = document.child("Dictionaries");
  if (!root) throw ClientCoreException("The root element is not 'Dictionaries'.");

  // The language counts as it is at parsing, not as it was when the load began.
  const std::string languageName = EnumName(m_Localization.Language());
  for (const pugi::xml_node& dictionary : root.children("Dictionary")) {
    // Dictionaries of other languages are passed over, yet one without the attribute throws. A
    // text with none for the current language succeeds and adds nothing.
    if (RequiredAttribute(dictionary, "Language") != languageName) continue;
    for (const pugi::xml_node& pair : dictionary.children("String")) {
      // The views point into the document, which lives until the end of this method; the table
      // stores copies.
      if (!Add(RequiredAttribute(pair, "Key"), RequiredAttribute(pair, "Value"))) return false;
    }
  }
  return true;
}

}  // namespace velmora

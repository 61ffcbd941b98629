/*
 * Turns the text files into one XML dictionary per language, with English filling the gaps.
 * AddTexts sorts the files by language, ReadTexts gathers their lines, and ToXml writes each
 * merged dictionary. The English keys also go into the build's TextKeys, which the table checks
 * use later.
 */
#include <pugixml.hpp>

#include <sstream>

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "pack/Recipes.h"
#include "pack/Steps.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

constexpr std::string_view kEnglish = "English";
constexpr std::string_view kLanguages[] = {kEnglish, "ChineseSimplified", "ChineseTraditional",
                                           "Korean", "Russian",           "Indonesian"};

struct Text {
  std::string value;
  std::string origin;
};
using Dictionary = std::map<std::string, Text>;

std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t escape =
        text[i] == '\\' && i + 1 < text.size() ? std::string_view("nts\\").find(text[i + 1]) : text.npos;
    // The two strings run in parallel: `n`, `t`, `s` and a backslash stand for newline, tab, blank
    // and backslash. An unknown pair such as `\q` stays as it is, and so does a lone backslash at
    // the end.
    plain += escape == text.npos ? text[i] : "\n\t \\"[escape];
    if (escape != text.npos) ++i;
  }
  return plain;
}

void ReadTexts(Build& build, const Source& source, Dictionary& dictionary) {
  ForEachLine(source.Read(), [&](std::string_view line, int number) {
    // The first "=" splits the line, so a text may contain more of them.
    const size_t equals = line.find('=');
    if (equals == 0 || equals == line.npos) return build.Error(source.Line(number), "Expected 'Key = text'.");
    // Trimming comes before unescaping, so `\s` can keep a blank at either end of a text.
    const Text text{Unescape(Trim(line.substr(equals + 1))), source.Line(number)};
    const auto [held, isNew] = dictionary.emplace(Trim(line.substr(0, equals)), text);
    // A repeated key keeps its first text. The same text again passes silently.
    if (held->second.value != text.value) {
      build.Warning(text.origin, Format("'{0}' has another text in {1}.", held->first, held->second.origin));
    }
  });
}

std::string ToXml(std::string_view language, const Dictionary& dictionary) {
  pugi::xml_document document;
  pugi::xml_node strings = document.append_child("Dictionaries").append_child("Dictionary");
  strings.append_attribute("Language") = std::string(language).c_str();
  for (const auto& [key, text] : dictionary) {
    pugi::xml_node entry = strings.append_child("String");
    entry.append_attribute("Key") = key.c_str();
    entry.append_attribute("Value") = text.value.c_str();
  }
  std::ostringstream xml;
  document.save(xml, "");
  return xml.str();
}

}  // namespace VELMORA_UNITY_ID

void AddTexts(Build& build) {
  std::map<std::string_view, Dictionary> dictionaries;
  for (const Source& source : build.Sources("texts")) {
    // "City.Korean.txt" has the stem "City.Korean", whose extension ".Korean" names the language.
    // "City.txt" has none and counts as English, index 0.
    const std::string suffix = source.File.stem().extension();
    const int language = suffix.empty() ? 0 : IndexOf(kLanguages, suffix.substr(1));
    if (language < 0) {
      build.Error(source.Origin, "The file's name ends in an unknown language.");
    } else {
      ReadTexts(build, source, dictionaries[kLanguages[language]]);
    }
  }

  // The reference stays valid while the loop below adds languages, since a map does not move its
  // elements.
  const Dictionary& english = dictionaries[kEnglish];
  for (const auto& [key, text] : english) build.TextKeys.insert(key);
  for (const std::string_view language : kLanguages) {
    Dictionary merged = dictionaries[language];
    // Adds just the keys that the language lacks. One without any files gets the English texts
    // throughout.
    merged.insert(english.begin(), english.end());
    build.Add(Format("Assets/Res/Localization/{0}/Dictionaries/Default.xml", language),
              {"texts-" + ToLower(language), Kind::File, "content/texts", ToXml(language, merged)});
  }
}

}  // namespace velmora::pack

/*
 * Maps device locales to languages, and languages to the codes of resource variants. Both are
 * fixed lookups without state, and both have an answer for input they do not list: English for a
 * locale, an empty view for a language.
 */
#include "core/services/localization/Language.h"

#include <utility>

namespace velmora {

Language LanguageOfLocale(std::string_view locale) {
  using enum Language;
  // The first match counts, so a region stands before its language.
  static constexpr std::pair<std::string_view, Language> kLocales[] = {
      // clang-format off
      {"zh_TW", ChineseTraditional}, {"zh_HK", ChineseTraditional}, {"zh_MO", ChineseTraditional},
      {"zh", ChineseSimplified}, {"af", Afrikaans}, {"ar", Arabic}, {"eu", Basque}, {"be", Belarusian},
      {"bg", Bulgarian}, {"ca", Catalan}, {"cs", Czech}, {"da", Danish}, {"nl", Dutch}, {"et", Estonian},
      {"fo", Faroese}, {"fi", Finnish}, {"fr", French}, {"de", German}, {"el", Greek}, {"he", Hebrew},
      {"hu", Hungarian}, {"is", Icelandic}, {"id", Indonesian}, {"it", Italian}, {"ja", Japanese}, {"ko", Korean},
      {"lv", Latvian}, {"lt", Lithuanian}, {"nb", Norwegian}, {"nn", Norwegian}, {"no", Norwegian}, {"pl", Polish},
      {"pt", PortuguesePortugal}, {"ro", Romanian}, {"ru", Russian}, {"sr", SerboCroatian}, {"hr", SerboCroatian},
      {"sk", Slovak}, {"sl", Slovenian}, {"es", Spanish}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish},
      {"uk", Ukrainian}, {"vi", Vietnamese},
      // clang-format on
  };
  // Without an underscore, find gives npos and the whole locale remains.
  const std::string_view withoutRegion = locale.substr(0, locale.find('_'));
  for (const auto& [name, language] : kLocales) {
    // "zh_TW" meets its own entry first and is traditional; "zh_CN" has none, so its "zh" matches
    // the later entry and is simplified. "en_US" matches nothing and falls through to English.
    if (name == locale || name == withoutRegion) return language;
  }
  return English;
}

// The views point at string literals, so they stay valid for callers that keep them.
std::string_view Utility::Localization::LanguageToCode(Language language) {
  if (language == Language::ChineseSimplified) return "zh-cn";
  if (language == Language::English) return "en-us";
  if (language == Language::Japanese) return "ja-jp";
  return {};
}

}  // namespace velmora

#pragma once

#include <string_view>

#include "base/Enum.h"

namespace velmora {

// The numbers are stored in the settings, and the names are folders of the assets.
VELMORA_ENUM(Language, Unspecified, Afrikaans, Albanian, Arabic, Basque, Belarusian, Bulgarian, Catalan,
             ChineseSimplified, ChineseTraditional, Croatian, Czech, Danish, Dutch, English, Estonian, Faroese, Finnish,
             French, Georgian, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
             Latvian, Lithuanian, Macedonian, Malayalam, Norwegian, Persian, Polish, PortugueseBrazil,
             PortuguesePortugal, Romanian, Russian, SerboCroatian, SerbianCyrillic, SerbianLatin, Slovak, Slovenian,
             Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese);

// The language of a device locale such as "zh_TW"; English for one that has no counterpart.
Language LanguageOfLocale(std::string_view locale);

namespace Utility::Localization {

// The resource variant of a language; empty for one that has none of its own.
std::string_view LanguageToCode(Language language);

}  // namespace Utility::Localization
}  // namespace velmora

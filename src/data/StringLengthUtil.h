#pragma once

#include <string_view>

namespace velmora {

// The length rules for names, as the server applies them.
class StringLengthUtil {
 public:
  static constexpr int GenericNameMaxCount = 12;
  static constexpr int GenericNameMinCount = 6;
  static constexpr int LeagueNameMaxCount = 12;
  static constexpr int LeagueNameMinCount = 3;
  static constexpr int LeagueShortNameCount = 3;
  static constexpr int FleetNameMinCount = 4;

  // Chinese characters with their symbols, and Hangul syllables. Kana and full-width forms are not among them.
  static bool IsCjkChar(char32_t codePoint);

  // UTF-16 units, of which the CJK ones count twice.
  static int RealLengthOfString(std::string_view text);
  // Both limits are legal lengths.
  static bool StringLengthIllegal(std::string_view text, int lengthMax, int lengthMin);
};

}  // namespace velmora

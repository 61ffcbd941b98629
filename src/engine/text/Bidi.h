#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora::Unicode {

// Each character's embedding level by Unicode's bidirectional algorithm, in paragraphs that run left to right as the
// game's own texts do: odd where the character reads right to left (Hebrew, Arabic, the blanks between their words),
// even above 0 for a figure inside such words. Empty when no character reads right to left, as in most texts.
std::vector<uint8_t> BidiLevels(std::u32string_view text);
// Whether any character of UTF-8 text reads right to left.
bool HoldsRightToLeft(std::string_view text);

}  // namespace velmora::Unicode

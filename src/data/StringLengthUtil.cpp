#include "data/StringLengthUtil.h"

#include <algorithm>

#include "base/Strings.h"

namespace velmora {
namespace {

struct Block {
  char32_t First;
  char32_t Last;
};

constexpr Block kCjkBlocks[] = {
    {0x2E80, 0x2EFF},  // Radicals Supplement
    {0x3000, 0x303F},  // Symbols and Punctuation
    {0x3200, 0x32FF},  // Enclosed Letters and Months
    {0x3300, 0x33FF},  // Compatibility
    {0x3400, 0x4DBF},  // Unified Ideographs Extension A
    {0x4E00, 0x9FFF},  // Unified Ideographs
    {0xAC00, 0xD7AF},  // Hangul Syllables
    {0xF900, 0xFAFF},  // Compatibility Ideographs
    {0xFE30, 0xFE4F},  // Compatibility Forms
};

}  // namespace

bool StringLengthUtil::IsCjkChar(char32_t codePoint) {
  return std::ranges::any_of(kCjkBlocks,
                             [&](Block block) { return codePoint >= block.First && codePoint <= block.Last; });
}

int StringLengthUtil::RealLengthOfString(std::string_view text) {
  int length = 0;
  for (const char16_t unit : ToUtf16(text)) length += IsCjkChar(unit) ? 2 : 1;
  return length;
}

bool StringLengthUtil::StringLengthIllegal(std::string_view text, int lengthMax, int lengthMin) {
  const int length = RealLengthOfString(text);
  return length > lengthMax || length < lengthMin;
}

}  // namespace velmora

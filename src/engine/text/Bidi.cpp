/*
 * Finds right-to-left characters and gives each character its embedding level through ICU. Both
 * entry points share one test of a character's direction class, and BidiLevels runs the full
 * algorithm only when that test finds something.
 */
#include "engine/text/Bidi.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>
#include <string>

#include "base/Strings.h"

namespace velmora::Unicode {
namespace {

bool ReadsRightToLeft(char32_t c) {
  // Every letter of a right-to-left script, and every control that opens a right-to-left stretch, stands here or
  // above.
  if (c < 0x590) return false;
  switch (u_charDirection(static_cast<UChar32>(c))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_RIGHT_TO_LEFT_ISOLATE: return true;
    default: return false;
  }
}

struct CloseBidi {
  void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

}  // namespace

bool HoldsRightToLeft(std::string_view text) {
  // DecodeUtf8 moves position forward, so the loop has no step of its own.
  for (size_t position = 0; position < text.size();) {
    if (ReadsRightToLeft(DecodeUtf8(text, position))) return true;
  }
  return false;
}

std::vector<uint8_t> BidiLevels(std::u32string_view text) {
  if (std::ranges::none_of(text, ReadsRightToLeft)) return {};
  std::u16string units;
  // ICU works in UTF-16, where a character may take two units; this maps each character to its
  // first.
  std::vector<size_t> firstUnit;
  firstUnit.reserve(text.size());
  for (const char32_t character : text) {
    firstUnit.push_back(units.size());
    if (character < 0x10000) {
      units += static_cast<char16_t>(character);
    } else {
      // U+1F600 becomes 0xD83D and 0xDE00: 0xF600 >> 10 is 0x3D, and the low ten bits are 0x200.
      units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
    }
  }
  const std::unique_ptr<UBiDi, CloseBidi> bidi(ubidi_open());
  if (!bidi) return {};
  UErrorCode status = U_ZERO_ERROR;
  // ICU keeps a pointer to the units rather than a copy, so they must outlive bidi.
  ubidi_setPara(bidi.get(), units.data(), static_cast<int32_t>(units.size()), /*paraLevel=*/0, nullptr, &status);
  const UBiDiLevel* levels = U_SUCCESS(status) ? ubidi_getLevels(bidi.get(), &status) : nullptr;
  // A failure looks to the caller like text without right-to-left characters.
  if (U_FAILURE(status) || !levels) return {};
  std::vector<uint8_t> result(text.size());
  for (size_t i = 0; i < text.size(); ++i) result[i] = levels[firstUnit[i]];
  return result;
}

}  // namespace velmora::Unicode

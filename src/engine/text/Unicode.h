#pragma once

#include <string>
#include <string_view>

// Code points, as the text engine needs them.
namespace velmora::Unicode {

inline constexpr char32_t kNoBreakSpace = U'\u00A0';
inline constexpr char32_t kReplacement = U'\uFFFD';

// Removes the first character from a non-empty text. A malformed byte gives kReplacement.
char32_t TakeCharacter(std::string_view& text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// Marks, joiners and selectors belong to the character before them.
bool ExtendsPrevious(char32_t character);

enum class LineBreak : unsigned char { Never, Reluctant, Allowed };
// Whether a line may end before text[at], which is not the first character.
LineBreak BreakBefore(std::u32string_view text, size_t at);

}  // namespace velmora::Unicode

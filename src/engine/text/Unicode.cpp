/*
 * Turns UTF-8 into code points and back, and decides for two neighbouring characters whether a
 * line may end between them. Decode is a loop around TakeCharacter, which removes at least one
 * byte on every call, so malformed input still comes to an end. In BreakBefore the rules are tried
 * in order and the first that matches decides, so moving one changes the result. Character classes
 * come from ICU; nothing here keeps state.
 */
#include "engine/text/Unicode.h"

#include <unicode/uchar.h>

#include <bit>

namespace velmora::Unicode {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr std::u32string_view kNeverStartsLine = U",.!?:;)]}%，。、！？：；）】》」』…ー";
constexpr std::u32string_view kNeverEndsLine = U"([{（【《「『";

bool Within(char32_t character, char32_t first, char32_t last) { return character >= first && character <= last; }

int Property(char32_t character, UProperty property) {
  return u_getIntPropertyValue(static_cast<UChar32>(character), property);
}

// Ideographs, kana, emoji and inline pictures are written without blanks between the words. Korean is written with
// blanks, and its words stay whole.
bool BreaksAnywhere(char32_t c) {
  // Characters below this bound count as not breaking, whatever class the lookup would give them.
  if (c < 0x2E80) return false;
  switch (Property(c, UCHAR_LINE_BREAK)) {
    case U_LB_IDEOGRAPHIC:
    case U_LB_CONDITIONAL_JAPANESE_STARTER:
    case U_LB_E_BASE:
    case U_LB_E_MODIFIER:
    case U_LB_CONTINGENT_BREAK: return true;
    default: return false;
  }
}

bool IsBlank(char32_t character) { return character == U' ' || character == kNoBreakSpace; }

// Of the Latin alphabet, without accents.
bool IsLetterOrFigure(char32_t c) { return Within(c, U'a', U'z') || Within(c, U'A', U'Z') || Within(c, U'0', U'9'); }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence: 0xE2 is 11100010, so three bytes. A
  // single one bit marks a continuation byte, which cannot lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7Fu >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and starts the next character, so a cut-off
    // sequence does not swallow the letter after it.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = (character << 6) | (text.front() & 0x3Fu);
    text.remove_prefix(1);
  }
  // Refuses a character written with more bytes than it needs: 0xC0 0x80 would give 0, below the
  // 0x80 that two bytes must reach.
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = Within(character, kSmallestOfLength[length], kLastCodePoint) && !Within(character, 0xD800, 0xDFFF);
  return valid ? character : kReplacement;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters.push_back(TakeCharacter(text));
  return characters;
}

std::string Encode(std::u32string_view characters) {
  constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    // 0x20AC passes the first two tests, so two bytes follow the lead, which is 0xE0 | 0x2 = 0xE2.
    int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text.push_back(static_cast<char>(kLeadBits[trailing] | (character >> (6 * trailing))));
    while (trailing-- > 0) text.push_back(static_cast<char>(0x80 | ((character >> (6 * trailing)) & 0x3F)));
  }
  return text;
}

bool ExtendsPrevious(char32_t c) {
  if (c < 0x300) return false;
  switch (Property(c, UCHAR_GRAPHEME_CLUSTER_BREAK)) {
    case U_GCB_EXTEND:
    case U_GCB_ZWJ:
    case U_GCB_SPACING_MARK: return true;
    default: return false;
  }
}

LineBreak BreakBefore(std::u32string_view text, size_t at) {
  const char32_t before = text[at - 1];
  const char32_t after = text[at];
  // Most pairs are two letters or figures of a word, which never part; none of the rules below speaks of them.
  if (IsLetterOrFigure(before) && IsLetterOrFigure(after)) return LineBreak::Never;
  // Comes before the rule for blanks, so a run of blanks stays at the end of its line and the
  // break falls after the last one.
  if (IsBlank(after) || ExtendsPrevious(after)) return LineBreak::Never;
  if (before == U' ') return LineBreak::Allowed;
  if (kNeverStartsLine.find(after) != std::u32string_view::npos) return LineBreak::Never;
  if (kNeverEndsLine.find(before) != std::u32string_view::npos) return LineBreak::Never;
  // A list marker such as "1、" stays with the word it introduces.
  const bool marker = at >= 2 && kNeverStartsLine.find(before) != std::u32string_view::npos &&
                      !BreaksAnywhere(text[at - 2]) && !BreaksAnywhere(after);
  if (marker) return LineBreak::Never;
  if (BreaksAnywhere(before) || BreaksAnywhere(after)) return LineBreak::Allowed;
  // "x-ray" may part after the hyphen, reluctantly; "1-2" may not.
  const bool hyphenInWord = before == U'-' && !Within(after, U'0', U'9');
  return before == kNoBreakSpace || hyphenInWord ? LineBreak::Reluctant : LineBreak::Never;
}

}  // namespace velmora::Unicode

#include "base/Strings.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace velmora {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;

template <class Piece>
std::vector<Piece> SplitInto(std::string_view text, std::string_view separator) {
  std::vector<Piece> pieces;
  size_t start = 0;
  for (size_t end; !separator.empty() && (end = text.find(separator, start)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(start, end - start));
    start = end + separator.size();
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

char LowerCase(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }
char UpperCase(char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; }

int Utf16Units(char32_t codePoint) { return codePoint >= kFirstSupplementary ? 2 : 1; }

bool IsScalarValue(char32_t codePoint) { return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF); }

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  return SplitInto<std::string>(text, {&separator, 1});
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  return SplitInto<std::string>(text, separator);
}

std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
  return SplitInto<std::string_view>(text, {&separator, 1});
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) joined += separator;
    joined += pieces[i];
  }
  return joined;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), LowerCase);
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), UpperCase);
  return upper;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, {}, LowerCase, LowerCase);
}

char32_t DecodeUtf8(std::string_view text, size_t& position) {
  const auto lead = static_cast<unsigned char>(text.at(position++));
  if (lead < 0x80) return lead;

  const size_t trailing = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (trailing == 0 || position + trailing > text.size()) return kReplacementCharacter;
  char32_t codePoint = lead & (0x3F >> trailing);
  for (const unsigned char byte : text.substr(position, trailing)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    codePoint = codePoint << 6 | (byte & 0x3F);
  }

  constexpr char32_t kSmallestWithTrailing[] = {0, 0x80, 0x800, kFirstSupplementary};
  if (codePoint < kSmallestWithTrailing[trailing] || !IsScalarValue(codePoint)) return kReplacementCharacter;
  position += trailing;
  return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  if (!IsScalarValue(codePoint)) codePoint = kReplacementCharacter;
  const int trailing = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < kFirstSupplementary ? 2 : 3;
  constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLeadBits[trailing] | codePoint >> (6 * trailing));
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string decoded;
  for (size_t position = 0; position < text.size();) decoded += DecodeUtf8(text, position);
  return decoded;
}

std::string ToUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t codePoint : text) AppendUtf8(encoded, codePoint);
  return encoded;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t codePoint : ToUtf32(text)) {
    if (codePoint < kFirstSupplementary) {
      units += static_cast<char16_t>(codePoint);
    } else {
      units += static_cast<char16_t>(0xD800 + ((codePoint - kFirstSupplementary) >> 10));
      units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
  }
  return units;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  for (size_t position = 0; position < text.size();) units += Utf16Units(DecodeUtf8(text, position));
  return units;
}

std::string_view TruncateUtf16(std::string_view text, int maxUnits) {
  size_t end = 0;
  for (size_t position = 0; position < text.size(); end = position) {
    maxUnits -= Utf16Units(DecodeUtf8(text, position));
    if (maxUnits < 0) break;
  }
  return text.substr(0, end);
}

namespace {

bool IsControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

bool Has(char32_t codePoint, UProperty property) {
  return u_hasBinaryProperty(static_cast<UChar32>(codePoint), property) != 0;
}

// The marks that stack on the character before them. A few are needed by real scripts (Vietnamese, Thai, Hebrew
// points); dozens only pile up over the rows above and below.
bool IsCombiningMark(char32_t codePoint) {
  return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & (U_GC_MN_MASK | U_GC_ME_MASK)) != 0;
}

constexpr int kMostStackedMarks = 3;

// The characters that draw nothing of their own and exist to steer others: zero-width spaces and joiners, direction
// controls, the byte order mark, variation selectors, fillers and tags. A name that holds one draws exactly as a name
// that does not, while comparing unequal to it.
bool DrawsNothing(char32_t codePoint) {
  return Has(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         u_charType(static_cast<UChar32>(codePoint)) == U_FORMAT_CHAR;
}

// What an emoji sequence needs to stay one picture: the joiner of a family or a rainbow flag, the selector that asks
// for the coloured form, and the tags of a flag of a region.
bool JoinsEmoji(char32_t codePoint) {
  return codePoint == 0x200D || codePoint == 0xFE0E || codePoint == 0xFE0F ||
         (codePoint >= 0xE0020 && codePoint <= 0xE007F);
}

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// Walks a UTF-8 text by the characters a reader sees (grapheme clusters), whatever their code points. One per thread,
// since opening one reads the rules anew.
class Graphemes {
 public:
  static Graphemes& Instance() {
    thread_local Graphemes graphemes;
    return graphemes;
  }

  // The byte offsets where clusters end, in order, the text's end last. Empty for an empty text.
  std::vector<size_t> Ends(std::string_view text) {
    std::vector<size_t> ends;
    if (text.empty()) return ends;
    UErrorCode status = U_ZERO_ERROR;
    UText utf8 = UTEXT_INITIALIZER;
    utext_openUTF8(&utf8, text.data(), static_cast<int64_t>(text.size()), &status);
    if (m_Breaks) ubrk_setUText(m_Breaks.get(), &utf8, &status);
    if (U_FAILURE(status) || !m_Breaks) {
      // Without the rules every code point stands alone.
      for (size_t position = 0; position < text.size();) {
        DecodeUtf8(text, position);
        ends.push_back(position);
      }
    } else {
      ubrk_first(m_Breaks.get());
      for (int32_t end = ubrk_next(m_Breaks.get()); end != UBRK_DONE; end = ubrk_next(m_Breaks.get())) {
        ends.push_back(static_cast<size_t>(end));
      }
      // The iterator keeps no pointer into the text beyond this call.
      UText none = UTEXT_INITIALIZER;
      utext_openUTF8(&none, "", 0, &status);
      ubrk_setUText(m_Breaks.get(), &none, &status);
      utext_close(&none);
    }
    utext_close(&utf8);
    return ends;
  }

 private:
  Graphemes() {
    UErrorCode status = U_ZERO_ERROR;
    m_Breaks.reset(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    if (U_FAILURE(status)) m_Breaks.reset();
  }

  struct Close {
    void operator()(UBreakIterator* breaks) const { ubrk_close(breaks); }
  };
  std::unique_ptr<UBreakIterator, Close> m_Breaks;
};

// Where the last whole cluster of text[0, end) ends: one code point past `end` tells whether the cluster at the cut
// goes on. A first cluster longer than the cut (a letter under hundreds of marks) is cut where the units run out.
size_t WholeClustersUpTo(std::string_view text, size_t end) {
  size_t lookAhead = end;
  if (lookAhead < text.size()) DecodeUtf8(text, lookAhead);
  const std::string_view window = text.substr(0, lookAhead);
  if (IsAscii(window)) return end;
  size_t whole = 0;
  for (const size_t clusterEnd : Graphemes::Instance().Ends(window)) {
    if (clusterEnd > end) break;
    whole = clusterEnd;
  }
  return whole > 0 ? whole : end;
}

void AppendTidyCluster(std::string& tidy, std::string_view cluster, bool keepLineFeeds) {
  bool emoji = false;
  for (size_t position = 0; position < cluster.size() && !emoji;) {
    const char32_t codePoint = DecodeUtf8(cluster, position);
    emoji = Has(codePoint, UCHAR_EXTENDED_PICTOGRAPHIC) || Has(codePoint, UCHAR_REGIONAL_INDICATOR);
  }
  int stacked = 0;
  for (size_t position = 0; position < cluster.size();) {
    const char32_t codePoint = DecodeUtf8(cluster, position);
    if (DrawsNothing(codePoint) && !(emoji && JoinsEmoji(codePoint))) continue;
    if (IsCombiningMark(codePoint)) {
      if (++stacked > kMostStackedMarks) continue;
    } else {
      stacked = 0;
    }
    AppendUtf8(tidy, IsControl(codePoint) && !(keepLineFeeds && codePoint == U'\n') ? U' ' : codePoint);
  }
}

}  // namespace

// Unicode's own properties say what shows nothing: white space, controls, what draws nothing (among it every variation
// selector, so that a name of U+E0100 is blank) and marks, which show nothing without a letter under them.
bool IsBlankCharacter(char32_t codePoint) {
  if (codePoint < 0x80) return codePoint <= U' ' || codePoint == 0x7F;
  // The Braille pattern without dots is a symbol that shows nothing.
  return IsControl(codePoint) || codePoint == 0x2800 || Has(codePoint, UCHAR_WHITE_SPACE) || DrawsNothing(codePoint) ||
         IsCombiningMark(codePoint);
}

bool IsBlank(std::string_view text) {
  for (size_t position = 0; position < text.size();) {
    if (!IsBlankCharacter(DecodeUtf8(text, position))) return false;
  }
  return true;
}

std::string TidyForeignText(std::string_view text, int maxUnits, bool keepLineFeeds) {
  std::string_view kept = TruncateUtf16(text, maxUnits);
  if (kept.size() < text.size()) kept = kept.substr(0, WholeClustersUpTo(text, kept.size()));
  std::string tidy;
  tidy.reserve(kept.size());
  if (IsAscii(kept)) {
    for (const char byte : kept)
      tidy += IsControl(static_cast<unsigned char>(byte)) && !(keepLineFeeds && byte == '\n') ? ' ' : byte;
    return tidy;
  }
  size_t start = 0;
  for (const size_t end : Graphemes::Instance().Ends(kept)) {
    AppendTidyCluster(tidy, kept.substr(start, end - start), keepLineFeeds);
    start = end;
  }
  return tidy;
}

namespace {

void AppendHex(std::string& text, std::string_view prefix, char32_t codePoint, int digits) {
  text += prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += "0123456789ABCDEF"[(codePoint >> shift) & 0xF];
}

}  // namespace

std::string ForLog(std::string_view text, int maxUnits) {
  const std::string_view kept = TruncateUtf16(text, maxUnits);
  std::string line;
  line.reserve(kept.size() + 16);
  for (size_t position = 0; position < kept.size();) {
    const char32_t codePoint = DecodeUtf8(kept, position);
    if (codePoint == U'\\') {
      line += "\\\\";
    } else if (codePoint == U'\n') {
      line += "\\n";
    } else if (codePoint == U'\r') {
      line += "\\r";
    } else if (codePoint == U'\t') {
      line += "\\t";
    } else if (IsControl(codePoint)) {
      AppendHex(line, "\\x", codePoint, 2);
    } else if (codePoint == U'\u2028' || codePoint == U'\u2029') {
      AppendHex(line, "\\u", codePoint, 4);
    } else {
      AppendUtf8(line, codePoint);
    }
  }
  if (kept.size() < text.size()) line += "... (" + std::to_string(text.size()) + " bytes)";
  return line;
}

}  // namespace velmora

#include "base/Strings.h"

#include <algorithm>
#include <initializer_list>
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

bool InRanges(char32_t codePoint, std::initializer_list<std::pair<char32_t, char32_t>> ranges) {
  return std::ranges::any_of(
      ranges, [codePoint](const auto& range) { return codePoint >= range.first && codePoint <= range.second; });
}

bool IsControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

// The marks that stack on the character before them. A few are needed by real scripts (Vietnamese, Thai, Hebrew
// points); dozens only pile up over the rows above and below.
bool IsCombiningMark(char32_t codePoint) {
  return InRanges(codePoint, {{0x0300, 0x036F},
                              {0x0483, 0x0489},
                              {0x0591, 0x05BD},
                              {0x05BF, 0x05C7},
                              {0x0610, 0x061A},
                              {0x064B, 0x065F},
                              {0x0670, 0x0670},
                              {0x06D6, 0x06ED},
                              {0x0E31, 0x0E31},
                              {0x0E34, 0x0E3A},
                              {0x0E47, 0x0E4E},
                              {0x1AB0, 0x1AFF},
                              {0x1DC0, 0x1DFF},
                              {0x20D0, 0x20FF},
                              {0xFE20, 0xFE2F}});
}

constexpr int kMostStackedMarks = 3;

// The format characters (Unicode's category Cf): zero-width spaces and joiners, direction controls, the byte order
// mark, invisible operators and tags. They draw nothing, so a name that holds one draws exactly as a name that does
// not, while comparing unequal to it.
bool IsFormatCharacter(char32_t codePoint) {
  return InRanges(codePoint,
                  {{0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
                   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
                   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
                   {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
                   {0xE0020, 0xE007F}});
}

}  // namespace

bool IsBlankCharacter(char32_t codePoint) {
  return IsControl(codePoint) ||
         InRanges(codePoint,
                  {{0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},
                   {0x115F, 0x1160}, {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x2000, 0x200F},
                   {0x2028, 0x202F}, {0x205F, 0x206F}, {0x2800, 0x2800}, {0x3000, 0x3000},   {0x3164, 0x3164},
                   {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0x1D173, 0x1D17A}, {0xE0000, 0xE007F}});
}

bool IsBlank(std::string_view text) {
  for (size_t position = 0; position < text.size();) {
    if (!IsBlankCharacter(DecodeUtf8(text, position))) return false;
  }
  return true;
}

std::string TidyForeignText(std::string_view text, int maxUnits, bool keepLineFeeds) {
  const std::string_view kept = TruncateUtf16(text, maxUnits);
  std::string tidy;
  tidy.reserve(kept.size());
  int stacked = 0;
  for (size_t position = 0; position < kept.size();) {
    const char32_t codePoint = DecodeUtf8(kept, position);
    if (IsFormatCharacter(codePoint)) continue;
    if (IsCombiningMark(codePoint)) {
      if (++stacked > kMostStackedMarks) continue;
    } else {
      stacked = 0;
    }
    AppendUtf8(tidy, IsControl(codePoint) && !(keepLineFeeds && codePoint == U'\n') ? U' ' : codePoint);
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

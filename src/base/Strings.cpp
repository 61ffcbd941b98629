#include "base/Strings.h"

#include <algorithm>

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

}  // namespace velmora

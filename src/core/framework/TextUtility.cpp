/*
 * Formats durations and sizes, splits text into lines, makes labels from field names, and escapes
 * and unescapes text for web addresses. Nothing is kept between calls: ReadLine leaves its
 * position with the caller, and SplitToLines just repeats it to the end. The escaping works on
 * single bytes, so a UTF-8 character of several bytes becomes several escapes and is put together
 * again on the way back.
 */
#include "core/framework/TextUtility.h"

#include <algorithm>
#include <charconv>

#include "base/Exception.h"
#include "data/StringLengthUtil.h"

namespace velmora {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

bool IsUnreserved(char c) {
  return IsUpper(c) || IsLower(c) || (c >= '0' && c <= '9') || std::string_view("-._~").find(c) != std::string::npos;
}

std::optional<char> EscapedByte(std::string_view text) {
  if (text.size() < 3 || text[0] != '%') return std::nullopt;
  unsigned char byte = 0;
  const char* end = text.data() + 3;
  // Both digits must be read for the end to be reached: "%4G" stops at the G and gives nothing.
  return std::from_chars(text.data() + 1, end, byte, 16).ptr == end ? std::optional<char>(byte) : std::nullopt;
}

}  // namespace

namespace Utility::Text {

// A duration is never drawn below zero, whatever a broken clock has made of it.
std::string FormatTime(int64_t seconds, std::string_view format) {
  seconds = std::max<int64_t>(seconds, 0);
  const int64_t hours = seconds / kHour % 24;
  const int64_t minutes = seconds / kMinute % 60;
  // Below one day the caller's format is not used: 3661 gives "01:01:01". From one day on it
  // receives days, hours, minutes and seconds, so 90061 passes 1, 1, 1 and 1.
  if (seconds < kDay) return Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds % 60);
  return Format(format, seconds / kDay, hours, minutes, seconds % 60);
}

// Shows the largest unit alone and cuts off the rest, so 7199 gives "01h".
std::string FormatPassTime(int seconds) {
  seconds = std::max(seconds, 0);
  if (seconds >= kDay) return Format("{0}d", seconds / kDay);
  if (seconds >= kHour) return Format("{0:D2}h", seconds / kHour);
  if (seconds >= kMinute) return Format("{0:D2}m", seconds / kMinute);
  return Format("{0:D2}s", seconds % 60);
}

std::string FormatBytesLength(int length) { return Format("{0:F2}Kb", static_cast<float>(length) / 1024); }

// The line is a view into the text and lasts no longer than the text does.
std::optional<std::string_view> ReadLine(std::string_view text, size_t& position) {
  if (position >= text.size()) return std::nullopt;
  const size_t end = std::min(text.find_first_of("\r\n", position), text.size());
  const std::string_view line = text.substr(position, end - position);
  // "\r\n" counts as one break: in "a\r\nb" the position goes from 0 to 3. A break at the very end
  // adds no empty line, while "\n\n" gives two.
  position = std::min(end + (text.substr(end).starts_with("\r\n") ? 2 : 1), text.size());
  return line;
}

std::vector<std::string> SplitToLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t position = 0;
  while (const auto line = ReadLine(text, position)) lines.emplace_back(*line);
  return lines;
}

std::string GetFullName(const std::type_info& type, std::string_view name) {
  return name.empty() ? TypeName(type) : Format("{0}.{1}", TypeName(type), name);
}

std::string FieldNameForDisplay(std::string_view fieldName) {
  if (fieldName.starts_with("m_")) fieldName.remove_prefix(2);
  std::string display;
  for (size_t i = 0; i < fieldName.size(); ++i) {
    const bool lowerFollows = i + 1 < fieldName.size() && IsLower(fieldName[i + 1]);
    // A capital starts a word after a small letter or before one, which keeps runs of capitals
    // together: "m_HTTPServer" gives "HTTP Server".
    if (i > 0 && IsUpper(fieldName[i]) && (IsLower(fieldName[i - 1]) || lowerFollows)) display += ' ';
    display += fieldName[i];
  }
  return display;
}

}  // namespace Utility::Text

int Utility::GetByteCount(std::string_view text) { return StringLengthUtil::RealLengthOfString(text); }

std::string WebUtility::EscapeString(std::string_view text) {
  std::string escaped;
  // The mask undoes the sign of a char, so the byte 0xE4 is written "%E4". A space becomes "%20".
  for (const char c : text) escaped += IsUnreserved(c) ? std::string(1, c) : Format("%{0:X2}", c & 0xFF);
  return escaped;
}

std::string WebUtility::UnescapeString(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const std::optional<char> byte = EscapedByte(text);
    // A percent sign without two hex digits behind it is copied as it stands, and the walk moves
    // on by one byte. A plus stays a plus.
    plain += byte.value_or(text.front());
    text.remove_prefix(byte ? 3 : 1);
  }
  return plain;
}

}  // namespace velmora

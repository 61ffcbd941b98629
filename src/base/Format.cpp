/*
 * Fills a pattern in one pass: plain text and doubled braces are copied, and the inside of a
 * single pair goes to a helper that splits it, asks the chosen argument for its text and pads it.
 * A malformed item throws with the whole pattern in the message, so no half-filled text is
 * returned. The overload for strings wraps each one and takes the same path.
 */
#include "base/Format.h"

#include <algorithm>
#include <vector>

#include "base/Parse.h"
#include "base/Strings.h"

namespace velmora {
namespace {

constexpr int kMaxWidth = 1000;

[[noreturn]] void ThrowBadPattern(std::string_view pattern) {
  throw FormatError("Format '" + std::string(pattern) + "' is invalid.");
}

// Expands "index[,width][:spec]".
std::string FormatItem(std::string_view item, std::span<const FormatArg> args, std::string_view pattern) {
  const size_t colon = item.find(':');
  const std::string_view spec = colon == std::string_view::npos ? "" : item.substr(colon + 1);
  // The spec is cut off before the comma is looked for, so a picture may hold commas: "0:#,##0"
  // has no width.
  item = item.substr(0, colon);

  const size_t comma = item.find(',');
  const auto index = TryParse<size_t>(item.substr(0, comma));
  const auto width = comma == std::string_view::npos ? 0 : TryParse<int>(item.substr(comma + 1));
  if (!index || *index >= args.size() || !width || *width < -kMaxWidth || *width > kMaxWidth) ThrowBadPattern(pattern);

  std::string text = args[*index].ToString(spec);
  if (*width == 0) return text;
  // Text wider than the field is kept whole; "{0,-5}" turns "ab" into "ab" and three spaces.
  const std::string padding(std::max(0, std::abs(*width) - Utf16Length(text)), ' ');
  return *width > 0 ? padding + text : text + padding;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char letter = pattern[i];
    if (letter != '{' && letter != '}') {
      text += letter;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == letter) {
      text += pattern[++i];
    } else {
      const size_t close = pattern.find('}', i);
      if (letter == '}' || close == std::string_view::npos) ThrowBadPattern(pattern);
      text += FormatItem(pattern.substr(i + 1, close - i - 1), args, pattern);
      i = close;
    }
  }
  return text;
}

std::string FormatList(std::string_view pattern, std::span<const std::string> args) {
  const std::vector<FormatArg> list(args.begin(), args.end());
  return FormatList(pattern, std::span<const FormatArg>(list));
}

}  // namespace velmora

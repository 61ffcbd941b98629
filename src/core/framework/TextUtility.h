#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Format.h"

namespace velmora::Utility::Text {

using velmora::Format;

// "01:02:05" below a day; from then on `format` filled with days, hours, minutes and seconds.
std::string FormatTime(int64_t seconds, std::string_view format);
// The largest unit alone: "2d", "02h", "05m", "59s".
std::string FormatPassTime(int seconds);
// Always in kilobytes: "1.50Kb".
std::string FormatBytesLength(int length);

// The line at `position`, which moves behind its CR, LF or CR LF. Nothing at the end of the text.
std::optional<std::string_view> ReadLine(std::string_view text, size_t& position);
// A final line break adds no empty line.
std::vector<std::string> SplitToLines(std::string_view text);

// "Type", or "Type.name".
std::string GetFullName(const std::type_info& type, std::string_view name);
// "m_MaxHPValue" reads "Max HP Value".
std::string FieldNameForDisplay(std::string_view fieldName);

}  // namespace velmora::Utility::Text

namespace velmora::Utility {

// The room that a text takes in an input: CJK characters count twice.
int GetByteCount(std::string_view text);

}  // namespace velmora::Utility

namespace velmora::WebUtility {

// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeString(std::string_view text);
// A percent sign without two hexadecimal digits stays as it is.
std::string UnescapeString(std::string_view text);

}  // namespace velmora::WebUtility

#pragma once

#include <string>
#include <string_view>

namespace velmora::sandbox {

// A word of a command that makes another captain, or a service, send what no honest client would. In it "\s" is a
// space, "\n" a line feed, "\\" a backslash, "\xHH" a byte and "\u{HEX}" a character, so that a command of words
// can carry any bytes. A "\u{}" that holds no number is refused.
std::string Unescape(std::string_view word);

}  // namespace velmora::sandbox

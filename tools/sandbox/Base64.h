/*
 * Converts raw bytes to Base64 text on one line and back.
 */
#pragma once

#include <string>
#include <string_view>

namespace velmora::sandbox {

std::string ToBase64(std::string_view bytes);
// Throws FormatError.
std::string FromBase64(std::string_view text);

}  // namespace velmora::sandbox

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace velmora {

// Bytes as lower-case hexadecimal, two digits each, and back. Reading takes either case and stops before an odd
// last digit; a pair that does not begin with a hexadecimal digit reads as 0.
std::string ToHex(std::span<const unsigned char> bytes);
std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view hex);

}  // namespace velmora

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velmora {

// The CRC-32 of zip and PNG. Pass an earlier result as `crc` to continue it.
uint32_t Crc32(std::string_view bytes, uint32_t crc = 0);

// The CRC-32's four bytes, least significant first.
std::array<uint8_t, 4> ComputeChecksumBytes(std::string_view bytes);

}  // namespace velmora

#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// The CRC-32 of zip and PNG. Pass an earlier result as `crc` to continue it.
uint32_t Crc32(std::string_view bytes, uint32_t crc = 0);

}  // namespace velmora

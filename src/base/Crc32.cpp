/*
 * Computes CRC-32 checksums through zlib.
 */
#include "base/Crc32.h"

#include <zlib.h>

namespace velmora {

uint32_t Crc32(std::string_view bytes, uint32_t crc) {
  // An empty view may hold a null pointer, for which zlib returns its initial value instead of
  // `crc`.
  if (bytes.empty()) return crc;
  return static_cast<uint32_t>(crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::array<uint8_t, 4> ComputeChecksumBytes(std::string_view bytes) {
  const uint32_t crc = Crc32(bytes);
  return {static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc >> 16),
          static_cast<uint8_t>(crc >> 24)};
}

}  // namespace velmora

#include "base/Crc32.h"

#include <zlib.h>

namespace velmora {

uint32_t Crc32(std::string_view bytes, uint32_t crc) {
  if (bytes.empty()) return crc;
  return static_cast<uint32_t>(crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace velmora

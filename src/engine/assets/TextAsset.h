#pragma once

#include <cstdint>
#include <string_view>

#include "engine/assets/Asset.h"

namespace velmora {

// Enough to tell two versions of a file apart: its size and CRC-32.
struct SourceDigest {
  uint32_t Size = 0;
  uint32_t Crc = 0;

  static SourceDigest Of(std::string_view bytes);
  bool operator==(const SourceDigest&) const = default;
};

// The bytes of a file, text or not.
class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string bytes) : m_Bytes(std::move(bytes)) {}

  const std::string& Text() const { return m_Bytes; }

  // The source file, for messages.
  std::string Origin;

 private:
  std::string m_Bytes;
};

}  // namespace velmora

#pragma once

#include "engine/assets/Asset.h"

namespace velmora {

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

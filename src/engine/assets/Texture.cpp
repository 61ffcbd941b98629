#include "engine/assets/Texture.h"

#include <zlib.h>

#include "base/Log.h"

namespace velmora {

Ref<Texture> Texture::FromPacked(int width, int height, std::string deflated) {
  auto texture = MakeRef<Texture>(width, height);
  texture->m_Deflated = std::move(deflated);
  return texture;
}

std::span<const uint8_t> Texture::Pixels() const {
  if (m_Pixels.empty() && !m_Deflated.empty()) {
    m_Pixels.resize(static_cast<size_t>(m_Width) * m_Height * 4);
    uLongf size = m_Pixels.size();
    if (uncompress(m_Pixels.data(), &size, reinterpret_cast<const Bytef*>(m_Deflated.data()), m_Deflated.size()) !=
        Z_OK) {
      Log::Error("The picture '{0}' is damaged.", Name);
    }
  }
  return m_Pixels;
}

void Texture::DropUnpackedPixels() const {
  if (!m_Deflated.empty()) m_Pixels = std::vector<uint8_t>();
}

std::span<uint8_t> Texture::EditPixels() {
  Pixels();
  m_Deflated.clear();
  m_Pixels.resize(static_cast<size_t>(m_Width) * m_Height * 4);
  ++m_Version;
  return m_Pixels;
}

}  // namespace velmora

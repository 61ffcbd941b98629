#include "engine/assets/Texture.h"

#include <zlib.h>

#include "base/Log.h"

namespace velmora {

Ref<Texture> Texture::FromPacked(int width, int height, std::string_view deflated, std::shared_ptr<const void> owner) {
  auto texture = MakeRef<Texture>(width, height);
  texture->m_Deflated = deflated;
  texture->m_DeflatedOwner = std::move(owner);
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

void Texture::ReadRows(int bandRows, const std::function<void(int firstRow, std::span<uint8_t> band)>& take) const {
  const size_t stride = static_cast<size_t>(m_Width) * 4;
  bandRows = std::clamp(bandRows, 1, std::max(m_Height, 1));
  std::vector<uint8_t> buffer(stride * bandRows);
  const bool streams = m_Pixels.empty() && !m_Deflated.empty();
  const bool isWhole = m_Pixels.size() >= stride * m_Height;

  z_stream stream{};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_Deflated.data()));
  stream.avail_in = static_cast<uInt>(m_Deflated.size());
  bool damaged = streams && inflateInit(&stream) != Z_OK;
  int result = Z_OK;
  for (int row = 0; row < m_Height; row += bandRows) {
    const std::span band(buffer.data(), stride * std::min(bandRows, m_Height - row));
    if (streams && !damaged) {
      stream.next_out = band.data();
      stream.avail_out = static_cast<uInt>(band.size());
      result = inflate(&stream, Z_SYNC_FLUSH);
      damaged = stream.avail_out != 0 || (result != Z_OK && result != Z_STREAM_END);
      std::fill(band.end() - stream.avail_out, band.end(), 0);
    } else if (!streams && isWhole) {
      std::copy_n(m_Pixels.begin() + static_cast<ptrdiff_t>(stride * row), band.size(), band.begin());
    } else {
      std::fill(band.begin(), band.end(), 0);
    }
    take(row, band);
  }
  if (streams && !damaged && result != Z_STREAM_END) {
    // The last band may have taken the last pixel before the stream's end was read.
    uint8_t extra = 0;
    stream.next_out = &extra;
    stream.avail_out = 1;
    damaged = inflate(&stream, Z_SYNC_FLUSH) != Z_STREAM_END || stream.avail_out == 0;
  }
  if (streams) inflateEnd(&stream);
  if (damaged) Log::Error("The picture '{0}' is damaged.", Name);
  if (!m_Deflated.empty()) m_Pixels = std::vector<uint8_t>();
}

std::span<uint8_t> Texture::EditPixels() {
  Pixels();
  m_Deflated = {};
  m_DeflatedOwner = nullptr;
  m_Pixels.resize(static_cast<size_t>(m_Width) * m_Height * 4);
  ++m_Version;
  return m_Pixels;
}

}  // namespace velmora

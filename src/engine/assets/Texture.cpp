/*
 * Unpacks zlib-packed pictures on demand: Pixels unpacks the whole and keeps it, while ReadRows
 * hands it on in bands and keeps none of it. As long as the deflated bytes and their owner are
 * held, the pixels can be dropped and made again. EditPixels ends that, since the edited pixels
 * are then the only copy.
 */
#include "engine/assets/Texture.h"

#include <zlib.h>

#include <algorithm>
#include <optional>

#include "base/Files.h"
#include "base/Log.h"

namespace velmora {

Ref<Texture> Texture::FromPacked(int width, int height, std::string_view deflated, std::shared_ptr<const void> owner,
                                 bool isMapped) {
  auto texture = MakeRef<Texture>(width, height);
  texture->m_Deflated = deflated;
  texture->m_DeflatedOwner = std::move(owner);
  texture->m_DeflatedIsMapped = isMapped;
  return texture;
}

std::span<const uint8_t> Texture::Pixels() const {
  if (m_Pixels.empty() && !m_Deflated.empty()) {
    // Widening before multiplying keeps the size from overflowing int. The buffer starts as zeros
    // and is no longer empty after a failure, so a damaged picture is neither unpacked nor logged
    // twice here.
    m_Pixels.resize(static_cast<size_t>(m_Width) * m_Height * 4);
    uLongf size = m_Pixels.size();
    if (uncompress(m_Pixels.data(), &size, reinterpret_cast<const Bytef*>(m_Deflated.data()), m_Deflated.size()) !=
        Z_OK) {
      Log::Error("The picture '{0}' is damaged.", Name);
    }
  }
  return m_Pixels;
}

namespace {

// Unpacks a zlib stream of pixels one band after another, so that the whole picture is never held at once.
class PackedRows {
 public:
  explicit PackedRows(std::string_view deflated) {
    m_Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    m_Stream.avail_in = static_cast<uInt>(deflated.size());
    m_IsOpen = inflateInit(&m_Stream) == Z_OK;
    m_IsDamaged = !m_IsOpen;
  }
  // zlib's inner state points back to its z_stream, and a copy would also end the same stream
  // twice.
  PackedRows(const PackedRows&) = delete;
  PackedRows& operator=(const PackedRows&) = delete;
  ~PackedRows() {
    if (m_IsOpen) inflateEnd(&m_Stream);
  }

  // What the stream lacks comes out as zeros.
  void Fill(std::span<uint8_t> band) {
    if (m_IsDamaged) {
      std::ranges::fill(band, 0);
      return;
    }
    m_Stream.next_out = band.data();
    m_Stream.avail_out = static_cast<uInt>(band.size());
    m_Result = inflate(&m_Stream, Z_SYNC_FLUSH);
    // A band left partly unfilled means that the stream ran out or broke. The flag stays set, so
    // later bands are plain zeros.
    m_IsDamaged = m_Stream.avail_out != 0 || (m_Result != Z_OK && m_Result != Z_STREAM_END);
    std::fill(band.end() - m_Stream.avail_out, band.end(), 0);
  }

  // Whether the stream held the bands exactly: neither fewer pixels nor more.
  bool EndedWithTheLastBand() {
    if (!m_IsDamaged && m_Result != Z_STREAM_END) {
      // The last band may have taken the last pixel before the stream's end was read.
      uint8_t extra = 0;
      m_Stream.next_out = &extra;
      m_Stream.avail_out = 1;
      // A spare byte is offered: if the stream ends without writing it, the size was right, and if
      // it is filled, there were too many pixels.
      m_IsDamaged = inflate(&m_Stream, Z_SYNC_FLUSH) != Z_STREAM_END || m_Stream.avail_out == 0;
    }
    return !m_IsDamaged;
  }

 private:
  z_stream m_Stream{};
  bool m_IsOpen = false;
  bool m_IsDamaged = false;
  int m_Result = Z_OK;
};

}  // namespace

void Texture::ReadRows(int bandRows, const std::function<void(int firstRow, std::span<uint8_t> band)>& take) const {
  const size_t stride = static_cast<size_t>(m_Width) * 4;
  // A height of 100 with bands of 32 gives 32, 32, 32 and 4 rows. The buffer is reused, so a band
  // holds its rows only during the call to take.
  bandRows = std::clamp(bandRows, 1, std::max(m_Height, 1));
  std::vector<uint8_t> buffer(stride * bandRows);
  std::optional<PackedRows> packed;
  if (m_Pixels.empty() && !m_Deflated.empty()) packed.emplace(m_Deflated);
  const bool isWhole = m_Pixels.size() >= stride * m_Height;

  for (int row = 0; row < m_Height; row += bandRows) {
    const std::span band(buffer.data(), stride * std::min(bandRows, m_Height - row));
    if (packed) {
      packed->Fill(band);
    } else if (isWhole) {
      std::copy_n(m_Pixels.begin() + static_cast<ptrdiff_t>(stride * row), band.size(), band.begin());
    } else {
      std::ranges::fill(band, 0);
    }
    take(row, band);
  }
  if (packed && !packed->EndedWithTheLastBand()) Log::Error("The picture '{0}' is damaged.", Name);
  // Assigning a new vector gives the memory back, which clear() would not. Spans from an earlier
  // Pixels() end here.
  if (!m_Deflated.empty()) m_Pixels = std::vector<uint8_t>();
  if (packed && m_DeflatedIsMapped) MappedFile::LetGo(m_Deflated);
}

std::span<uint8_t> Texture::EditPixels() {
  // The pixels must be unpacked before the deflated bytes are dropped. The resize below then
  // matters only for a clear picture, which gets zeros.
  Pixels();
  m_Deflated = {};
  m_DeflatedOwner = nullptr;
  m_Pixels.resize(static_cast<size_t>(m_Width) * m_Height * 4);
  ++m_Version;
  return m_Pixels;
}

}  // namespace velmora

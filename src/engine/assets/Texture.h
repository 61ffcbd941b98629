#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace velmora {

// The renderer's copy of a texture.
class GpuTexture {
 public:
  virtual ~GpuTexture() = default;
  // False once the renderer has let its copy go, until the texture is next drawn.
  virtual bool HoldsPixels() const = 0;
};

// A picture in RGBA8 with straight alpha, top row first.
class Texture : public Asset {
 public:
  // Without pixels it is clear.
  Texture(int width, int height, std::vector<uint8_t> pixels = {})
      : m_Width(width), m_Height(height), m_Pixels(std::move(pixels)) {}

  // `deflated` is a zlib stream of the pixels, which `owner` keeps: a texture shares the bytes of its package. When
  // they are a mapped file's, their pages go back to the system once the renderer has taken them, and are read again
  // from the file should it need them again.
  static Ref<Texture> FromPacked(int width, int height, std::string_view deflated, std::shared_ptr<const void> owner,
                                 bool isMapped = false);

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  // A packed picture is unpacked by the first call, which a run without a renderer never makes.
  std::span<const uint8_t> Pixels() const;
  // For the renderer, which keeps its own copy: the pixels in bands of whole rows, top first, each the caller's to
  // change. A packed picture is unpacked one band at a time and then keeps no pixels, so that a large one is never held
  // twice. A clear picture gives zeros.
  void ReadRows(int bandRows, const std::function<void(int firstRow, std::span<uint8_t> band)>& take) const;
  // For writing; the renderer takes the picture again before it next draws with it.
  std::span<uint8_t> EditPixels();
  int Version() const { return m_Version; }
  // The bytes of pixels that it holds now, apart from the packed ones.
  size_t HeldPixelBytes() const { return m_Pixels.size(); }

  bool Repeat = false;
  bool Smooth = true;
  mutable std::unique_ptr<GpuTexture> Gpu;

 private:
  int m_Width;
  int m_Height;
  mutable std::vector<uint8_t> m_Pixels;
  std::string_view m_Deflated;
  std::shared_ptr<const void> m_DeflatedOwner;
  bool m_DeflatedIsMapped = false;
  int m_Version = 0;
};

}  // namespace velmora

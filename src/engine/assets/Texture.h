#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"

namespace velmora {

// The renderer's copy of a texture.
class GpuTexture {
 public:
  virtual ~GpuTexture() = default;
};

// A picture in RGBA8 with straight alpha, top row first.
class Texture : public Asset {
 public:
  // Without pixels it is clear.
  Texture(int width, int height, std::vector<uint8_t> pixels = {})
      : m_Width(width), m_Height(height), m_Pixels(std::move(pixels)) {}

  // `deflated` is a zlib stream of the pixels.
  static Ref<Texture> FromPacked(int width, int height, std::string deflated);

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  // A packed picture is unpacked by the first call, which a run without a renderer never makes.
  std::span<const uint8_t> Pixels() const;
  // Frees the pixels of a packed picture, once the renderer has its own copy.
  void DropUnpackedPixels() const;
  // For writing; the renderer takes the picture again before it next draws with it.
  std::span<uint8_t> EditPixels();
  int Version() const { return m_Version; }

  bool Repeat = false;
  bool Smooth = true;
  mutable std::unique_ptr<GpuTexture> Gpu;

 private:
  int m_Width;
  int m_Height;
  mutable std::vector<uint8_t> m_Pixels;
  std::string m_Deflated;
  int m_Version = 0;
};

}  // namespace velmora

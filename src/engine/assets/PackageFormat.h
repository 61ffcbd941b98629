// The layout of a package file, shared by the client and the packer. Numbers are little-endian, and a text or a run of
// bytes is its 32-bit length followed by itself. The file is the magic number and then, for each asset, its kind, its
// name, its source file and its bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Exception.h"

namespace velmora::package_format {

inline constexpr uint32_t kMagic = 0x314B5056;  // "VPK1"

enum class Kind : uint32_t {
  File,      // The source's bytes; the name's extension says how to read them.
  Texture,   // A TextureHead, then the deflated pixels.
  Sprite,    // A SpriteHead, then the name of its texture, which is in the same package.
  Sound,     // Its length in seconds as a float, then a sound file.
  Template,  // A template expanded ahead of time, with its source (engine/prefab/PackedTemplate.h).
};

struct TextureHead {
  static constexpr int32_t kMaxSide = 8192;

  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Repeat = 0;
};

struct SpriteHead {
  // In pixels from the texture's top-left corner.
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  // Left, bottom, right, top.
  float Border[4] = {};
  float Pivot[2] = {0.5f, 0.5f};
  float PixelsPerUnit = 100;
};

template <class T>
requires std::is_trivially_copyable_v<T>
void Put(std::string& bytes, const T& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }

inline void PutRun(std::string& bytes, std::string_view run) {
  Put(bytes, static_cast<uint32_t>(run.size()));
  bytes += run;
}

// The takers throw FormatError at the end of the bytes.
inline std::string_view TakeBytes(std::string_view& bytes, size_t count) {
  if (count > bytes.size()) throw FormatError("The package is cut short.");
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

template <class T>
T Take(std::string_view& bytes) {
  T value;
  std::memcpy(&value, TakeBytes(bytes, sizeof value).data(), sizeof value);
  return value;
}

inline std::string_view TakeRun(std::string_view& bytes) { return TakeBytes(bytes, Take<uint32_t>(bytes)); }

}  // namespace velmora::package_format

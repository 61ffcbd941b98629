#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace velmora::worldgen {

// Red, green and blue, each from 0 to 1.
using Rgb = std::array<float, 3>;

// An opaque RGBA picture, top row first.
struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;

  // `paint(x, y)` gives the Rgb of a pixel, with y counted from the bottom as on the map.
  template <class Paint>
  static Picture Painted(int width, int height, Paint paint) {
    Picture picture{width, height, {}};
    picture.Pixels.reserve(static_cast<size_t>(width) * height * 4);
    for (int y = height - 1; y >= 0; --y) {
      for (int x = 0; x < width; ++x) {
        for (const float channel : Rgb(paint(x, y))) {
          picture.Pixels.push_back(static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f));
        }
        picture.Pixels.push_back(255);
      }
    }
    return picture;
  }
};

}  // namespace velmora::worldgen

/*
 * Paints square pictures whose pattern joins up with itself at opposite edges. Each paint function
 * hands PaintSquare a function of u and v, which builds a colour from gradient noise or from
 * distances to scattered points. Both rest on Hash, which wraps lattice coordinates at a
 * whole-number period; that wrap keeps the seams hidden.
 */
#include "worldgen/WaterTextures.h"

#include <cmath>
#include <numbers>

namespace velmora::worldgen {
namespace {

constexpr int kSide = 512;

// A number from 0 to 1 for a point of a lattice that repeats after `period` points.
float Hash(int x, int y, int period, uint32_t seed) {
  // The double remainder wraps negative coordinates too: with period 7, -1 becomes 6 and shares
  // its number with 6 and 13.
  uint32_t h = ((x % period + period) % period) * 0x9E3779B1u ^ ((y % period + period) % period) * 0x85EBCA77u ^
               seed * 0xC2B2AE3Du;
  h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
  h = (h ^ (h >> 12)) * 0x297A2D39u;
  return static_cast<float>((h ^ (h >> 15)) & 0xFFFF) / 0xFFFF;
}

// Gradient noise that repeats over the unit square.
float RepeatingNoise(float u, float v, int period, uint32_t seed) {
  const float x = u * period, y = v * period;
  const int left = static_cast<int>(std::floor(x)), bottom = static_cast<int>(std::floor(y));
  // Hash wraps the corner, but the offset is taken from the unwrapped one; a wrapped offset would
  // jump by a whole period at the seam.
  const auto slope = [&](int cornerX, int cornerY) {
    const float angle = Hash(cornerX, cornerY, period, seed) * 2 * std::numbers::pi_v<float>;
    return std::cos(angle) * (x - cornerX) + std::sin(angle) * (y - cornerY);
  };
  const auto ease = [](float t) { return t * t * (3 - 2 * t); };
  const float across = ease(x - left);
  return std::lerp(std::lerp(slope(left, bottom), slope(left + 1, bottom), across),
                   std::lerp(slope(left, bottom + 1), slope(left + 1, bottom + 1), across), ease(y - bottom));
}

float Clouds(float u, float v, uint32_t seed) {
  float sum = 0;
  for (int octave = 0; octave < 4; ++octave)
    sum += RepeatingNoise(u, v, 4 << octave, seed + octave) * std::pow(0.45f, octave);
  return 0.5f + 0.6f * sum;
}

// The distances to the three nearest of one scattered point in each lattice square, nearest first.
std::array<float, 3> NearestPoints(float u, float v, int period, uint32_t seed) {
  const float x = u * period, y = v * period;
  std::array<float, 3> nearest{9, 9, 9};
  // Five by five squares are enough: a point outside them is at least 2 away, while this square
  // and its two nearer side neighbours already hold three points within about 1.8.
  for (int j = static_cast<int>(std::floor(y)) - 2; j <= std::floor(y) + 2; ++j) {
    for (int i = static_cast<int>(std::floor(x)) - 2; i <= std::floor(x) + 2; ++i) {
      const float dx = i + Hash(i, j, period, seed) - x, dy = j + Hash(i, j, period, seed + 1) - y;
      float distance = std::sqrt(dx * dx + dy * dy);
      for (float& kept : nearest) {
        // The swap carries the displaced distance on to the next place: 1.5 put into 1, 2, 3 gives
        // 1, 1.5, 2.
        if (distance < kept) std::swap(distance, kept);
      }
    }
  }
  return nearest;
}

template <class Paint>
Picture PaintSquare(int side, Paint paint) {
  return Picture::Painted(side, side, [&](int x, int y) { return paint((x + 0.5f) / side, (y + 0.5f) / side); });
}

}  // namespace

Picture PaintNoise() {
  return PaintSquare(kSide / 2, [](float u, float v) {
    return Rgb{Clouds(u, v, 10), Clouds(u, v, 20), Clouds(u, v, 30)};
  });
}

Picture PaintRipples() {
  return PaintSquare(kSide, [](float u, float v) {
    const float bentU = u + 0.045f * RepeatingNoise(u, v, 8, 40), bentV = v + 0.045f * RepeatingNoise(u, v, 8, 41);
    const auto [first, second, third] = NearestPoints(bentU, bentV, 7, 42);
    // The harmonic mean rounds the meshes off where three of them meet.
    const float toNet = 1 / (1 / (second - first + 1e-3f) + 1 / (third - first + 1e-3f));
    // Red falls off much faster than green: at a toNet of 0.05 red is about 0.11 and green still
    // 0.74.
    return Rgb{std::exp(-toNet * toNet * 900), std::exp(-toNet * 6), 0};
  });
}

Picture PaintBubbles() {
  return PaintSquare(kSide / 2, [](float u, float v) {
    const float wall = 0.75f * NearestPoints(u, v, 9, 50)[0] + 0.35f * NearestPoints(u, v, 20, 52)[0];
    return Rgb{wall, wall, wall};
  });
}

}  // namespace velmora::worldgen

/*
 * Sums octaves of gradient noise, in which hashed lattice points each contribute a slope and
 * smooth blending joins them. Nothing is stored between calls, so a value depends only on seed and
 * place.
 */
#include "worldgen/Noise.h"

#include <cmath>

namespace velmora::worldgen {
namespace {

// The slope of a lattice point's pseudo-random gradient along (dx, dy).
float Slope(uint32_t seed, int x, int y, float dx, float dy) {
  // A different factor for each coordinate keeps (3, 5) and (5, 3) apart. Unsigned arithmetic
  // wraps, so negative coordinates work too.
  uint32_t hash = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  hash = (hash ^ hash >> 12) * 0x297A2D39u;
  const float gradientX = static_cast<float>(hash >> 24) / 127.5f - 1;
  const float gradientY = static_cast<float>(hash >> 16 & 0xFF) / 127.5f - 1;
  return gradientX * dx + gradientY * dy;
}

// The weight is flat at both ends, which avoids creases along the lattice lines.
float Blend(float from, float to, float t) { return from + (to - from) * t * t * (3 - 2 * t); }

float Octave(uint32_t seed, float x, float y) {
  const float floorX = std::floor(x), floorY = std::floor(y);
  const int left = static_cast<int>(floorX), bottom = static_cast<int>(floorY);
  const float dx = x - floorX, dy = y - floorY;
  const float low = Blend(Slope(seed, left, bottom, dx, dy), Slope(seed, left + 1, bottom, dx - 1, dy), dx);
  const float high =
      Blend(Slope(seed, left, bottom + 1, dx, dy - 1), Slope(seed, left + 1, bottom + 1, dx - 1, dy - 1), dx);
  return 2 * Blend(low, high, dy);
}

}  // namespace

float Noise::operator()(float x, float y) const {
  float sum = 0;
  float strength = 1;
  for (int octave = 0; octave < m_Octaves; ++octave, strength /= 2) {
    const float scale = 1 / (m_Wavelength * strength);
    // Gradient noise is 0 at lattice points; without the offsets all octaves would vanish together
    // at the origin.
    sum += strength * Octave(m_Seed * 31 + octave, x * scale + 0.37f, y * scale + 0.71f);
  }
  return sum;
}

}  // namespace velmora::worldgen

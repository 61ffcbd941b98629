#pragma once

#include <cstdint>

namespace velmora::worldgen {

// Smooth gradient noise, roughly between -1 and 1. The same seed always gives the same field.
class Noise {
 public:
  // `wavelength` is the size of the largest features; each further octave adds some of half the size and strength.
  Noise(uint32_t seed, float wavelength, int octaves) : m_Seed(seed), m_Wavelength(wavelength), m_Octaves(octaves) {}

  float operator()(float x, float y) const;

 private:
  uint32_t m_Seed;
  float m_Wavelength;
  int m_Octaves;
};

}  // namespace velmora::worldgen

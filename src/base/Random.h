#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// Knuth's subtractive generator. The server replays dungeon runs and loot from a seed, so the sequence must never
// change.
class Random {
 public:
  explicit Random(int32_t seed);

  // For looks and other picks that nothing replays. It is seeded from the clock, so a frozen clock fixes it too.
  static Random& Shared();

  // From 0 to 2147483646.
  int32_t Next();
  int32_t Next(int32_t maxExclusive) { return Next(0, maxExclusive); }
  // Draws even when the range is empty. Throws when min is above maxExclusive.
  int32_t Next(int32_t min, int32_t maxExclusive);
  // In [0, 1).
  double NextDouble();
  float Range(float min, float max);

 private:
  std::array<int32_t, 56> m_State{};
  int m_Next = 0;
  int m_Lag = 21;
};

// A fresh random id: 32 hexadecimal digits in groups of 8-4-4-4-12.
std::string NewGuid();

}  // namespace velmora

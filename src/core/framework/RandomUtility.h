/*
 * Puts plain functions over one shared generator, so callers draw from a common sequence and
 * SetSeed restarts it for all of them.
 */
#pragma once

#include <cstdint>
#include <span>

#include "base/Random.h"

// Picks that nothing replays. Upper bounds are exclusive.
namespace velmora::Utility::Random {

inline void SetSeed(int seed) { velmora::Random::Shared() = velmora::Random(seed); }
inline int GetRandom() { return velmora::Random::Shared().Next(); }
inline int GetRandom(int max) { return velmora::Random::Shared().Next(max); }
inline int GetRandom(int min, int max) { return velmora::Random::Shared().Next(min, max); }
inline double GetRandomDouble() { return velmora::Random::Shared().NextDouble(); }

inline void GetRandomBytes(std::span<uint8_t> buffer) {
  // Each byte takes a draw of its own and keeps the low eight bits, so 0x1234 gives 0x34. An empty
  // buffer leaves the sequence where it was.
  for (uint8_t& byte : buffer) byte = static_cast<uint8_t>(GetRandom());
}

}  // namespace velmora::Utility::Random

namespace velmora::RandomUtil {

inline int Range(int min, int max) { return Utility::Random::GetRandom(min, max); }

}  // namespace velmora::RandomUtil

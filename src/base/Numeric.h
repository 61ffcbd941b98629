#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace velmora {

// The one way from a float to an integer: toward zero, stopping at the type's limits, and 0 for not-a-number.
template <std::integral T>
constexpr T Saturate(double value) {
  using Limits = std::numeric_limits<T>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<T>(value);
}

constexpr int32_t ToInt(double value) { return Saturate<int32_t>(value); }
constexpr int64_t ToLong(double value) { return Saturate<int64_t>(value); }
inline int32_t FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int32_t CeilToInt(double value) { return ToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline int32_t RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

// Unlike std::clamp this is defined for min > max: the minimum is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
  return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// Integer division for a divisor that comes from a table, a message or a file: 0 when it is 0.
template <std::signed_integral T>
constexpr T DivideOrZero(T dividend, std::type_identity_t<T> divisor) {
  return divisor == 0 ? 0 : divisor == -1 ? -dividend : dividend / divisor;
}

}  // namespace velmora

/*
 * Turns numbers and texts into bytes and back by copying memory, and declares the conversions
 * between pixels and lengths. Bytes written on a machine of the other byte order come out
 * reversed.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exception.h"

namespace velmora::Utility {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// Numbers and texts as bytes, in the machine's byte order; and pixels as lengths.
namespace Converter {

inline constexpr bool IsLittleEndian = std::endian::native == std::endian::little;
inline constexpr float InchesToCentimeters = 2.54f;
inline constexpr float CentimetersToInches = 0.3937008f;

float ScreenDpi();
void SetScreenDpi(float dpi);
float GetCentimetersFromPixels(float pixels);
float GetPixelsFromCentimeters(float centimeters);
float GetInchesFromPixels(float pixels);
float GetPixelsFromInches(float inches);

// Limited to arithmetic types, so a string literal goes to the text overload below and not its
// pointer.
template <class T>
requires std::is_arithmetic_v<T> Bytes GetBytes(T value) {
  Bytes bytes(sizeof value);
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

// `Get<int32_t>(bytes, 4)`. Throws when the bytes end too early.
template <class T>
requires std::is_arithmetic_v<T> T Get(ByteView bytes, size_t startIndex = 0) {
  // The size is tested first because the unsigned subtraction would wrap around on short input. An
  // int32_t at index 3 of 6 bytes throws, as 3 > 2.
  if (bytes.size() < sizeof(T) || startIndex > bytes.size() - sizeof(T)) throw ClientCoreException("Value is invalid.");
  // A bool may hold only 0 or 1, so it is read as a byte and then converted: 2 becomes true.
  std::conditional_t<std::is_same_v<T, bool>, uint8_t, T> value;
  std::memcpy(&value, bytes.data() + startIndex, sizeof value);
  return static_cast<T>(value);
}

inline Bytes GetBytes(std::string_view text) { return {text.begin(), text.end()}; }
// The length comes from the view, so zero bytes inside the text are kept.
inline std::string GetString(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace Converter
}  // namespace velmora::Utility

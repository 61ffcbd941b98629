#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "base/Exception.h"

namespace velmora {

namespace detail {
std::string FormatInteger(uint64_t bits, bool isSigned, size_t bytes, std::string_view spec);
std::string FormatReal(double value, int significantDigits, std::string_view spec);
}  // namespace detail

// One value as text. `spec` is what follows the colon in a pattern: D2, x8, N0, F2, P1, or a picture such as "0.##".
// A float has 7 significant digits and a double 15, booleans are "True" and "False", and a named enumerator is its
// name. Any other type needs a `ToString()` or `ToString(spec)` member.
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view spec = {}) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_integral_v<T>) {
    return detail::FormatInteger(static_cast<uint64_t>(value), std::is_signed_v<T>, sizeof(T), spec);
  } else if constexpr (std::is_floating_point_v<T>) {
    return detail::FormatReal(value, std::is_same_v<T, float> ? 7 : 15, spec);
  } else if constexpr (NamedEnum<T>) {
    return spec.empty() ? EnumName(value) : ToText(EnumValue(value), spec);
  } else if constexpr (std::is_enum_v<T>) {
    return ToText(EnumValue(value), spec);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (requires { value.ToString(spec); }) {
    return spec.empty() ? value.ToString() : value.ToString(spec);
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else {
    return value.string();  // A path.
  }
}

// Refers to one argument of a pattern for the duration of the call.
class FormatArg {
 public:
  template <class T>
  FormatArg(const T& value) : m_Value(&value), m_Print(&Print<T>) {}

  std::string ToString(std::string_view spec = {}) const { return m_Print(m_Value, spec); }

 private:
  template <class T>
  static std::string Print(const void* value, std::string_view spec) {
    return ToText(*static_cast<const T*>(value), spec);
  }

  const void* m_Value;
  std::string (*m_Print)(const void*, std::string_view);
};

// For arguments whose number is known only at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);
std::string FormatList(std::string_view pattern, std::span<const std::string> args);

// Fills a pattern of `{index[,width][:spec]}` items; doubled braces stand for themselves. It ignores the locale and
// throws FormatError on a bad pattern or a missing argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(pattern, std::span<const FormatArg>(list));
}

}  // namespace velmora

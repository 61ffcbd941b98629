#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

#include "base/Strings.h"

namespace velmora {

[[noreturn]] void ThrowNotParsable(std::string_view text);

// Reads a number, or "true" or "false" in any case, whatever the locale. Blanks around it and a plus sign are allowed;
// anything else, or a number that does not fit, gives nothing.
template <class T>
requires std::is_arithmetic_v<T> std::optional<T> TryParse(std::string_view text) {
  text = Trim(text);
  if constexpr (std::is_same_v<T, bool>) {
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
  } else {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
  }
}

// The same, throwing FormatError.
template <class T>
T Parse(std::string_view text) {
  const auto value = TryParse<T>(text);
  if (!value) ThrowNotParsable(text);
  return *value;
}

}  // namespace velmora

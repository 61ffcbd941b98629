#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares an `enum class` over int32_t whose enumerators have names at run time:
//
//   VELMORA_ENUM(Quality, White, Green, Gold = 5);
//
// A value is a decimal or hexadecimal literal, `1 << n`, or an earlier enumerator.
#define VELMORA_ENUM(Name, ...)                                                         \
  enum class Name : int32_t { __VA_ARGS__ };                                            \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

// The same inside a class.
#define VELMORA_NESTED_ENUM(Name, ...)                                        \
  enum class Name : int32_t { __VA_ARGS__ };                                  \
  friend constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace velmora {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumDeclaration(value);
};

// The enumerators of one enumeration, in the order of their declaration.
class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int32_t value;
  };

  explicit EnumTable(std::string_view declaration);

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

  const std::vector<Entry>& Entries() const { return m_Entries; }
  // The first name of a value; empty when it has none.
  std::string_view NameOf(int32_t value) const;
  std::optional<int32_t> ValueOf(std::string_view name) const;

 private:
  int32_t Evaluate(std::string_view expression) const;

  std::vector<Entry> m_Entries;
};

template <class E>
requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> EnumValue(E value) { return static_cast<std::underlying_type_t<E>>(value); }

// The enumerator's name, or the number when no enumerator has this value.
template <NamedEnum E>
std::string EnumName(E value) {
  const std::string_view name = EnumTable::Of<E>().NameOf(EnumValue(value));
  return name.empty() ? std::to_string(EnumValue(value)) : std::string(name);
}

template <NamedEnum E>
bool IsDefined(E value) {
  return !EnumTable::Of<E>().NameOf(EnumValue(value)).empty();
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = EnumTable::Of<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// As ParseEnum, or else a decimal number that is the value of one of the enumerators, as tables that name a form by
// its number write it.
template <NamedEnum E>
std::optional<E> ParseEnumOrValue(std::string_view text) {
  if (const auto named = ParseEnum<E>(text)) return named;
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || !IsDefined(static_cast<E>(value))) return std::nullopt;
  return static_cast<E>(value);
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : EnumTable::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace velmora

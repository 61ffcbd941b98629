#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// A name reduced to a number, for material properties and animator states and parameters.
// It converts from text, so `Play("Idle")` and `constexpr NameId kIdle = "Idle"` both work.
class NameId {
 public:
  constexpr NameId() = default;
  constexpr NameId(std::string_view name) {
    for (const char c : name) m_Hash = (m_Hash ^ static_cast<uint8_t>(c)) * kFnvPrime;
  }
  constexpr NameId(const char* name) : NameId(std::string_view(name)) {}
  NameId(const std::string& name) : NameId(std::string_view(name)) {}

  constexpr auto operator<=>(const NameId&) const = default;

 private:
  static constexpr uint64_t kFnvPrime = 0x100000001b3;
  uint64_t m_Hash = 0xcbf29ce484222325;
};

}  // namespace velmora

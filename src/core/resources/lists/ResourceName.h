#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace velmora {

// Names a package. Packages that differ by language share a name and differ in their variant.
struct ResourceName {
  std::string Name;
  std::string Variant = {};  // Empty for a package that serves every variant.

  bool IsVariant() const { return !Variant.empty(); }
  std::string FullName() const { return IsVariant() ? Name + "." + Variant : Name; }
  bool ServesVariant(const std::string& variant) const { return !IsVariant() || Variant == variant; }

  auto operator<=>(const ResourceName&) const = default;
};

// How a package file is opened. The numbers are stored in the lists.
enum class LoadType : uint8_t {
  LoadFromFile = 0,
  LoadFromMemory = 1,
  LoadFromMemoryAndQuickDecrypt = 2,
  LoadFromMemoryAndDecrypt = 3,
};

}  // namespace velmora

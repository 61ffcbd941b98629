#include "dungeon/RunObject.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "dungeon/run/Pve.h"
#include "dungeon/save/ClassRegistry.h"

namespace velmora::pve {

PveData& RunObject::Data() const { return *pve->pveData; }

const std::string& RunObject::ClassName() const { return ClassRegistry::Instance().NameOf(*this); }

namespace {

// The last name of a plain class's mangled name, "N7velmora3pve10HeroEntityE" or "10HeroEntity", without demangling
// it, which for the three hundred classes of the registry was most of the first battle's run start. Empty for any
// other kind of name (a template, a substitution, a local class), which is demangled instead.
std::string_view LastPlainName(std::string_view mangled) {
  const bool nested = mangled.starts_with('N');
  if (nested) {
    if (!mangled.ends_with('E')) return {};
    mangled = mangled.substr(1, mangled.size() - 2);
  }
  std::string_view last;
  while (!mangled.empty()) {
    size_t digits = 0;
    while (digits < mangled.size() && std::isdigit(static_cast<unsigned char>(mangled[digits]))) ++digits;
    if (digits == 0 || digits > 4) return {};
    const size_t length = std::stoul(std::string(mangled.substr(0, digits)));
    if (length == 0 || digits + length > mangled.size()) return {};
    last = mangled.substr(digits, length);
    if (!std::ranges::all_of(last, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; })) {
      return {};
    }
    mangled.remove_prefix(digits + length);
    if (!nested && !mangled.empty()) return {};
  }
  return last;
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
  if (const std::string_view plain = LastPlainName(type.name()); !plain.empty()) return std::string(plain);
  const std::string name = TypeName(type);
  return name.substr(name.rfind(':') + 1);
}

}  // namespace velmora::pve

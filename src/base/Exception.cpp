/*
 * Demangles type names for readable messages, such as that of the null dereference error.
 */
#include "base/Exception.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/Strings.h"

namespace velmora {

void ThrowNullReference(const std::type_info& pointerType) {
  throw NullReferenceError("Empty " + TypeName(pointerType) + " was dereferenced.");
}

std::string TypeName(const std::type_info& type) {
  // The demangler's buffer comes from malloc, hence free; on failure it is null and the raw name
  // serves.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return ReplaceAll(demangled ? demangled.get() : type.name(), "velmora::", "");
}

}  // namespace velmora

#pragma once

#include <map>
#include <string>

#include "engine/assets/PackageFormat.h"

namespace velmora {

// The bytes of a package that holds these files, by asset name.
inline std::string TestPackage(const std::map<std::string, std::string>& files) {
  using namespace package_format;
  std::string bytes;
  Put(bytes, kMagic);
  for (const auto& [name, content] : files) {
    Put(bytes, package_format::Kind::File);
    PutRun(bytes, name);
    PutRun(bytes, name);
    PutRun(bytes, content);
  }
  return bytes;
}

}  // namespace velmora

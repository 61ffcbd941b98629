#pragma once

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/AssetPackage.h"
#include "support/Paths.h"

namespace velmora {

// What comes with the program, and the gallery's pictures, which the template seeds use.
inline std::vector<Ref<AssetPackage>> ReadContentPackages() {
  std::vector<Ref<AssetPackage>> packages;
  for (const char* name : {AssetLibrary::kBuiltinPackageFile, "gallery.dat"}) {
    const auto file = BuildDir() / "content" / name;
    packages.push_back(AssetPackage::FromFile(file));
    if (!packages.back()) {
      std::fprintf(stderr, "There is no %s: build the content first.\n", file.c_str());
      std::abort();
    }
  }
  return packages;
}

}  // namespace velmora

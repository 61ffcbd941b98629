#pragma once

#include <filesystem>

namespace velmora {

// The checkout and the build folder that this program came from.
std::filesystem::path SourceDir();
std::filesystem::path BuildDir();

}  // namespace velmora

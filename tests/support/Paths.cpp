/*
 * Gives the two folders that the build sets as macros.
 */
#include "support/Paths.h"

namespace velmora {

std::filesystem::path SourceDir() { return VELMORA_SOURCE_DIR; }
std::filesystem::path BuildDir() { return VELMORA_BUILD_DIR; }

}  // namespace velmora

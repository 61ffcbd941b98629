#include <gmock/gmock.h>

#include <cstring>

#include "platform/navigation/NavMesh.h"
#include "worldgen/NavMeshBuilder.h"

namespace velmora::worldgen {
namespace {

// Detour trusts the tiles it is given, so a mesh file that is damaged anywhere is refused before it gets there.
TEST(NavMeshTest, AFileWithADamagedHeaderOrBodyIsRefused) {
  const std::string file = BuildNavMesh(SeaGrid(40, 30, 1));
  ASSERT_NE(NavMesh::Load(file, 1), nullptr);

  const auto withField = [&](size_t offset, int32_t value) {
    std::string damaged = file;
    std::memcpy(damaged.data() + offset, &value, sizeof value);
    return damaged;
  };
  std::string flipped = file;
  flipped[sizeof(NavMeshHeader) + 3] ^= 1;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"another magic", withField(offsetof(NavMeshHeader, Magic), 0x3256414E)},
      {"no width", withField(offsetof(NavMeshHeader, Width), 0)},
      {"no height", withField(offsetof(NavMeshHeader, Height), 0)},
      {"tiles of no size", withField(offsetof(NavMeshHeader, TileSize), 0)},
      {"tiles of a negative size", withField(offsetof(NavMeshHeader, TileSize), -8)},
      {"more cells than the file holds", withField(offsetof(NavMeshHeader, Height), 1 << 20)},
      {"a byte of the body changed", flipped},
      {"the header cut short", file.substr(0, sizeof(NavMeshHeader) - 1)},
  };
  for (const auto& [what, bytes] : cases) EXPECT_EQ(NavMesh::Load(bytes, 1), nullptr) << what;
}

}  // namespace
}  // namespace velmora::worldgen

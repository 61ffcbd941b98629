#include <gmock/gmock.h>

#include <array>
#include <cstring>

#include "platform/navigation/GameLib.h"
#include "platform/navigation/NavMesh.h"
#include "worldgen/NavMeshBuilder.h"

namespace velmora::worldgen {
inline namespace VELMORA_UNITY_ID {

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

// The library answers a route only while it holds a mesh, and says so when it finds none: far inland, with room for
// less than a leg, or before it holds one.
TEST(NavMeshTest, TheLibrarySaysWhetherItFoundARoute) {
  SeaGrid sea(80, 30, 1);
  for (int y = 0; y < sea.Height(); ++y) {
    for (int x = 20; x < sea.Width(); ++x) sea[{x, y}] = 0;
  }
  const std::string file = BuildNavMesh(sea);
  const auto size = static_cast<int32_t>(file.size());
  EXPECT_FALSE(GameLibLoadNavMeshFromMemory(file.data(), size, 64)) << "before the library is started";
  ASSERT_TRUE(GameLibInit(8));

  const NavPoint harbour{5, 0, 15}, cove{12, 0, 4}, inland{70, 0, 15};
  NavPoint path[8];
  int32_t count = -1;
  EXPECT_FALSE(GameLibFindPathSimple(&harbour, &cove, path, &count, 8)) << "with no mesh";
  ASSERT_TRUE(GameLibLoadNavMeshFromMemory(file.data(), size, 64));
  EXPECT_TRUE(GameLibFindPathSimple(&harbour, &cove, path, &count, 8));
  EXPECT_EQ(count, 2);
  EXPECT_EQ((std::array{path[1].x, path[1].z}), (std::array{cove.x, cove.z}));
  EXPECT_FALSE(GameLibFindPathSimple(&harbour, &inland, path, &count, 8)) << "far inland";
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(GameLibFindPathSimple(&harbour, &cove, path, &count, 1)) << "with room for one point";
  GameLibDestroy();
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::worldgen

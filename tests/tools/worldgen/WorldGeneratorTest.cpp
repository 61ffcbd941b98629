/*
 * Generates one world from a small plan, builds its navigation mesh and checks the routes that
 * ships would take. Route asks the mesh for a path and rounds its corners to cells, and
 * CrossesLand then samples the straight line between two corners against the sea map. The mesh is
 * thus checked against the very map it was built from.
 */
#include <gmock/gmock.h>

#include "base/Random.h"
#include "platform/navigation/NavMesh.h"
#include "worldgen/NavMeshBuilder.h"
#include "worldgen/WorldGenerator.h"

namespace velmora::worldgen {
inline namespace VELMORA_UNITY_ID {

NavPoint ToNav(Cell cell) { return {static_cast<float>(cell.x), 0, static_cast<float>(cell.y)}; }
// Adding a half before cutting off the fraction rounds to the nearest cell, 2.7 to 3, for
// coordinates that are not negative.
Cell ToCell(float x, float z) { return {static_cast<int>(x + 0.5f), static_cast<int>(z + 0.5f)}; }

class WorldGeneratorTest : public testing::Test {
 protected:
  // The route as the client hands it out: its corners moved to cell centres.
  std::vector<Cell> Route(Cell from, Cell to) {
    // FindPath fills this buffer and returns how many corners it wrote; only those are read.
    std::array<NavPoint, 1024> corners;
    std::vector<Cell> route;
    for (const NavPoint& corner : std::span(corners).first(m_Mesh->FindPath(ToNav(from), ToNav(to), corners))) {
      route.push_back(ToCell(corner.x, corner.z));
    }
    return route;
  }

  bool CrossesLand(Cell from, Cell to) const {
    const NavPoint a = ToNav(from), b = ToNav(to);
    const float step = 0.2f / std::max(1.0f, std::hypot(b.x - a.x, b.z - a.z));
    for (float t = 0; t <= 1; t += step) {
      if (!m_World.Sea.At(ToCell(std::lerp(a.x, b.x, t), std::lerp(a.z, b.z, t)))) return true;
    }
    return false;
  }

  void ExpectSoundRoute(Cell from, Cell to) {
    SCOPED_TRACE(testing::Message() << from.x << "," << from.y << " to " << to.x << "," << to.y);
    const auto route = Route(from, to);
    ASSERT_GE(route.size(), 2u);
    EXPECT_TRUE(route.front() == from && route.back() == to);
    for (size_t i = 1; i < route.size(); ++i) EXPECT_FALSE(CrossesLand(route[i - 1], route[i]));
  }

  // These members are built in the order of their declaration, each from the one before, so the
  // order must stay.
  const WorldPlan m_Plan{.Ports = {{120, 520}, {300, 180}, {720, 480}, {860, 150}}, .KingCities = {{520, 420}}};
  const GeneratedWorld m_World = GenerateWorld(m_Plan);
  const std::string m_MeshFile = BuildNavMesh(m_World.Sea);
  const std::unique_ptr<NavMesh> m_Mesh = NavMesh::Load(m_MeshFile, 4096);
};

TEST_F(WorldGeneratorTest, CitiesAndShoreCellsAreReachedWithoutCrossingLand) {
  for (const Cell port : m_Plan.Ports) ExpectSoundRoute(kHomeWaters, port);
  ExpectSoundRoute(kHomeWaters, m_Plan.KingCities[0]);

  std::vector<Cell> shore;
  m_World.Sea.ForEach([&](Cell cell) {
    if (m_World.Sea[cell] && !IsFairway(m_World.Sea, cell)) shore.push_back(cell);
  });
  // A fixed seed pairs the same cells on each run, so a failure can be repeated.
  Random random(3);
  for (const Cell from : shore) {
    // One bad route is enough; the rest of the shore would only flood the log.
    if (HasFailure()) break;
    const Cell to = shore[random.Next(static_cast<int>(shore.size()))];
    if (from != to) ExpectSoundRoute(from, to);
  }
}

TEST_F(WorldGeneratorTest, RoutesAreStraightInOpenWaterAndStopAtTheShore) {
  // Two corners are just the start and the end, hence a straight line.
  EXPECT_EQ(Route({2, 3}, {400, 5}).size(), 2u);
  EXPECT_GT(Route(kHomeWaters, kHomeIsland + Cell{5, 5}).size(), 2u);
  EXPECT_TRUE(m_World.Sea[Route(kHomeWaters, kHomeIsland).back()]);

  std::string damaged = m_MeshFile;
  // A single flipped bit in the middle of the file must make it fail to load.
  damaged[damaged.size() / 2] ^= 1;
  EXPECT_EQ(NavMesh::Load(damaged, 4096), nullptr);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::worldgen

#include <gmock/gmock.h>

#include <array>
#include <memory>

#include "base/Random.h"
#include "platform/navigation/CorridorSearch.h"
#include "platform/navigation/NavMesh.h"
#include "worldgen/NavMeshBuilder.h"

namespace velmora::worldgen {
inline namespace VELMORA_UNITY_ID {

constexpr Cell kLagoon{100, 70};

// A sea of several tiles with scattered islands, and a lagoon walled off from the rest.
SeaGrid IslandSea() {
  SeaGrid sea(150, 110, 1);
  Random random(7);
  for (int island = 0; island < 45; ++island) {
    const Cell corner{random.Next(sea.Width()), random.Next(sea.Height())};
    const Cell size{random.Next(2, 12), random.Next(2, 12)};
    for (int y = corner.y; y < corner.y + size.y; ++y) {
      for (int x = corner.x; x < corner.x + size.x; ++x) {
        if (sea.Contains({x, y})) sea[{x, y}] = 0;
      }
    }
  }
  for (int y = kLagoon.y; y <= kLagoon.y + 30; ++y) {
    for (int x = kLagoon.x; x <= kLagoon.x + 40; ++x) {
      const bool wall = y == kLagoon.y || y == kLagoon.y + 30 || x == kLagoon.x || x == kLagoon.x + 40;
      sea[{x, y}] = wall ? 0 : 1;
    }
  }
  return sea;
}

// Detour's own search over the same mesh, to hold the corridors against.
class CorridorSearchTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_Nav); }

  const dtNavMesh& Mesh() const { return m_Nav->Detour(); }

  dtPolyRef PolygonAt(Cell cell, float* point) const {
    const float centre[3] = {static_cast<float>(cell.x), 0, static_cast<float>(cell.y)};
    const float extent[3] = {0.01f, 4, 0.01f};
    dtPolyRef polygon = 0;
    m_Query->findNearestPoly(centre, extent, &m_Filter, &polygon, point);
    return polygon;
  }

  Cell RandomFairway(Random& random) const {
    while (true) {
      const Cell cell{random.Next(m_Sea.Width()), random.Next(m_Sea.Height())};
      if (IsFairway(m_Sea, cell)) return cell;
    }
  }

  const SeaGrid m_Sea = IslandSea();
  const std::unique_ptr<NavMesh> m_Nav = NavMesh::Load(BuildNavMesh(m_Sea), 1);
  std::unique_ptr<dtNavMeshQuery> m_Query = std::make_unique<dtNavMeshQuery>();
  const dtQueryFilter m_Filter;
};

TEST_F(CorridorSearchTest, FindsTheCorridorsThatDetourFinds) {
  struct Case {
    const char* name;
    int nodes;
    size_t room;
  };
  // Room for every polygon, too few nodes to get far (the corridor leads as close as it got), and a corridor longer
  // than its room (its beginning is kept).
  for (const Case& test : {Case{"whole", 4096, 4096}, Case{"few nodes", 40, 4096}, Case{"short room", 4096, 6}}) {
    SCOPED_TRACE(test.name);
    // A query keeps the larger pool of an earlier start.
    m_Query = std::make_unique<dtNavMeshQuery>();
    ASSERT_TRUE(dtStatusSucceed(m_Query->init(&Mesh(), test.nodes)));
    CorridorSearch search(Mesh(), test.nodes);
    Random random(11);
    std::vector<dtPolyRef> expected(test.room), found(test.room);
    int partial = 0;
    for (int pair = 0; pair < 400; ++pair) {
      float from[3], to[3];
      // Now and then into the lagoon, which cannot be reached.
      const Cell end = pair % 10 == 0 ? kLagoon + Cell{20, 15} : RandomFairway(random);
      const dtPolyRef start = PolygonAt(RandomFairway(random), from), goal = PolygonAt(end, to);
      ASSERT_TRUE(start && goal);
      int count = 0;
      m_Query->findPath(start, goal, from, to, &m_Filter, expected.data(), &count, static_cast<int>(test.room));
      const int got = search.Find(start, goal, from, to, m_Filter, found);
      ASSERT_EQ(got, count) << "pair " << pair;
      EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + count, found.begin())) << "pair " << pair;
      partial += count > 0 && expected[static_cast<size_t>(count) - 1] != goal;
    }
    // The table tests something only if some searches fall short.
    if (test.nodes < 100 || test.room < 100) {
      EXPECT_GT(partial, 0);
    }
  }
}

TEST_F(CorridorSearchTest, SameStartAndEndIsOnePolygon) {
  ASSERT_TRUE(dtStatusSucceed(m_Query->init(&Mesh(), 64)));
  CorridorSearch search(Mesh(), 64);
  float at[3];
  const dtPolyRef polygon = PolygonAt({5, 5}, at);
  std::vector<dtPolyRef> found(4);
  EXPECT_EQ(search.Find(polygon, polygon, at, at, m_Filter, found), 1);
  EXPECT_EQ(found[0], polygon);
  EXPECT_EQ(search.Find(0, polygon, at, at, m_Filter, found), 0);
}

// A route in open water is a single leg, a route round a wall turns only at its end, and every leg keeps to the water.
TEST(NavMeshRoutes, OpenWaterIsOneLegAndEveryLegKeepsToTheWater) {
  SeaGrid sea(150, 110, 1);
  for (int y = 5; y < 25; ++y) sea[{20, y}] = 0;
  const auto nav = NavMesh::Load(BuildNavMesh(sea), 1);
  ASSERT_TRUE(nav);
  std::vector<NavPoint> path(64);
  // Across tiles, whose edges the search walks.
  EXPECT_EQ(nav->FindPath({2, 0, 30}, {147, 0, 100}, path), 2);
  EXPECT_EQ(nav->FindPath({147, 0, 30}, {2, 0, 107}, path), 2);

  const int corners = nav->FindPath({10, 0, 15}, {30, 0, 15}, path);
  // Round the wall's nearer end, a turn at the water's centres on each side of it, and no other corner.
  ASSERT_EQ(corners, 4);
  EXPECT_EQ((std::array{path[1].x, path[1].z, path[2].x, path[2].z}), (std::array{19.0f, 25.0f, 21.0f, 25.0f}));
  for (int leg = 0; leg + 1 < corners; ++leg) {
    const NavPoint from = path[leg], to = path[leg + 1];
    for (int step = 0; step <= 100; ++step) {
      const float t = static_cast<float>(step) / 100;
      const Cell at{static_cast<int>(std::lround(from.x + (to.x - from.x) * t)),
                    static_cast<int>(std::lround(from.z + (to.z - from.z) * t))};
      EXPECT_TRUE(sea.At(at)) << "leg " << leg << " crosses land at " << at.x << "," << at.y;
    }
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::worldgen

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "base/Containers.h"
#include "core/world/model/HoledOrderedMap.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// Through any run of insertions and erasures, sweeps of the holes included, the map holds what a plain list of its
// entries in the order of their insertion holds, and finds each under its key.
TEST(HoledOrderedMapTest, KeepsTheOrderOfInsertionThroughErasuresAndSweeps) {
  HoledOrderedMap<int, int> map;
  std::vector<std::pair<int, int>> expected;
  std::mt19937 random(7);
  for (int step = 0; step < 4000; ++step) {
    const int key = static_cast<int>(random() % 300);
    const auto known = std::ranges::find(expected, key, &std::pair<int, int>::first);
    if (random() % 3 == 0) {
      EXPECT_EQ(map.erase(key), known != expected.end() ? 1u : 0u);
      if (known != expected.end()) expected.erase(known);
    } else if (known != expected.end()) {
      known->second = map[key] = step;
    } else {
      map[key] = step;
      expected.emplace_back(key, step);
    }
    if (step % 97 == 0) {
      ASSERT_EQ(map.size(), expected.size());
      ASSERT_TRUE(std::ranges::equal(map, expected));
    }
  }
  for (const auto& [key, value] : expected) EXPECT_EQ(ValueOr(map, key), value);
  EXPECT_EQ(ValueOr(map, 1000, -1), -1);
  EXPECT_FALSE(map.contains(1000));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

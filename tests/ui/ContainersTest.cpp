/*
 * Checks two containers with plain ints and chars: a pool that makes and destroys its objects
 * through callbacks, and a map that holds several values under one key.
 */
#include <gmock/gmock.h>

#include "ui/helpers/MultiMap.h"
#include "ui/helpers/Pool.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;

TEST(Containers, APoolKeepsOnlyItsCapacityAndHandsOutTheOldestFirst) {
  int made = 0;
  std::vector<int> destroyed;
  Forms::Pool<int> pool([&] { return ++made; }, [&](int object) { destroyed.push_back(object); }, 2, 5);
  // The pool is already full with 1 and 2, so 7 is destroyed on return.
  pool.PutObject(7);
  EXPECT_EQ(pool.GetObject(), 1);
  pool.Clear();
  EXPECT_THAT(destroyed, ElementsAre(7, 2));
  EXPECT_EQ(pool.GetObject(), 3);
}

TEST(Containers, AKeyGoesWithItsLastValue) {
  MultiMap<int, char> map;
  map.Add(5, 'a');
  map.Add(2, 'b');
  map.Add(5, 'c');
  // A value not held under the key removes nothing, so key 2 stays first.
  EXPECT_FALSE(map.Remove(2, 'a'));
  EXPECT_EQ(map.FirstKey(), 2);
  EXPECT_TRUE(map.Remove(2, 'b'));
  EXPECT_EQ(map.FirstKey(), 5);
  EXPECT_THAT(map.GetAll(5), ElementsAre('a', 'c'));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

/*
 * Checks that recycled lists are handed out again by element type, emptied and in the order in
 * which they came in.
 */
#include <gtest/gtest.h>

#include "dungeon/rules/ListPool.h"

namespace velmora::pve {
inline namespace VELMORA_UNITY_ID {

TEST(ListPoolTest, ListsComeBackEmptyAndOldestFirst) {
  ListPool::ClearAll();
  std::vector<int> first = {1, 2}, second = {3};
  // Reserving comes before data() is read, since it may move the elements.
  first.reserve(64);
  second.reserve(32);
  const int* firstBuffer = first.data();
  const int* secondBuffer = second.data();
  ListPool::Recycle(std::move(first));
  ListPool::Recycle(std::move(second));
  ListPool::Recycle(std::vector<long>{7});

  const auto a = ListPool::Get<int>(), b = ListPool::Get<int>(), c = ListPool::Get<int>();
  EXPECT_EQ(a.data(), firstBuffer);
  EXPECT_EQ(b.data(), secondBuffer);
  EXPECT_TRUE(a.empty() && b.empty() && c.empty());
  EXPECT_EQ(c.capacity(), 0u) << "A dry pool makes a new list.";

  // The long list went unused above, so clearing must drop it too.
  ListPool::ClearAll();
  EXPECT_EQ(ListPool::Get<long>().capacity(), 0u);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::pve

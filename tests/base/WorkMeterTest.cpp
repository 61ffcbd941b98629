/*
 * Checks, as differences in a static step count, that a lookup costs a step only when its index
 * misses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/Containers.h"
#include "base/WorkMeter.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(WorkMeter, CountsIndexesThatMissAndStopsOnceAtItsLimit) {
  std::vector<int> list{1, 2};
  const uint64_t before = WorkMeter::Steps();
  EXPECT_EQ(*ElementAt(list, 1), 2);
  EXPECT_EQ(WorkMeter::Steps(), before);
  EXPECT_FALSE(ElementAt(list, 2));
  EXPECT_FALSE(ElementAt(list, -1));
  EXPECT_EQ(WorkMeter::Steps(), before + 2);

  // Two steps remain: the plain step takes one, and the miss at index 7 lands exactly on the limit
  // and throws.
  WorkMeter::SetLimit(WorkMeter::Steps() + 2);
  WorkMeter::Step();
  EXPECT_THROW(ElementAt(list, 7), WorkLimitExceeded);
  // Once: what catches it carries on.
  WorkMeter::Step();
  WorkMeter::SetLimit(0);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

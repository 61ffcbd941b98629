#include <gmock/gmock.h>

#include "engine/scene/Math.h"

namespace velmora {
namespace {

// A turn from one way onto another takes the first onto the second, the opposite ways too, where any half turn about a
// line across them will do.
TEST(MathTest, ATurnFromOneWayOntoAnotherEndsOnIt) {
  const struct {
    Vector3 From;
    Vector3 To;
  } cases[] = {
      {{1, 0, 0}, {0, 1, 0}},  {{1, 0, 0}, {-1, 0, 0}},   {{0, 0, 2}, {0, 0, -1}},
      {{0, 1, 0}, {0, -3, 0}}, {{1, 2, 3}, {-1, -2, -3}}, {{0, 1, 1}, {1, 0, 0}},
  };
  for (const auto& [from, to] : cases) {
    const Vector3 turned = FromToRotation(from, to) * Normalized(from);
    EXPECT_LT(glm::distance(turned, Normalized(to)), 1e-4f) << from.x << "," << from.y << "," << from.z;
  }
}

// The shortest turn from one heading to another, signed: left of nought is negative, across 360 the short way.
TEST(MathTest, TheTurnBetweenTwoHeadingsIsTheShortOneWithItsSign) {
  const struct {
    float From;
    float To;
    float Turn;
  } cases[] = {
      {10, 30, 20}, {30, 10, -20}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {-90, 720, 90},
  };
  for (const auto& [from, to, turn] : cases) EXPECT_NEAR(DeltaAngle(from, to), turn, 1e-4f) << from << " to " << to;
}

}  // namespace
}  // namespace velmora

#include <gmock/gmock.h>

#include "engine/scene/Math.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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

// A colour is written "#" and three, four, six or eight hexadecimal digits, red first and alpha last; any other
// length or digit is refused.
TEST(MathTest, AColourIsReadFromEachLengthOfHexAndRefusedOtherwise) {
  const struct {
    const char* Text;
    std::optional<std::array<int, 4>> Bytes;
  } cases[] = {
      {"#f80", {{255, 136, 0, 255}}},     {"#f808", {{255, 136, 0, 136}}}, {"#ff8000", {{255, 128, 0, 255}}},
      {"#ff800040", {{255, 128, 0, 64}}}, {"#ff80", {{255, 255, 136, 0}}}, {"#12", std::nullopt},
      {"#12345", std::nullopt},           {"#1234567", std::nullopt},      {"#123456789", std::nullopt},
      {"ff8000", std::nullopt},           {"#ff80zz", std::nullopt},       {"#", std::nullopt},
  };
  for (const auto& [text, bytes] : cases) {
    const std::optional<Color> color = Color::FromHex(text);
    ASSERT_EQ(color.has_value(), bytes.has_value()) << text;
    if (!color) continue;
    const Color expected = Color::FromBytes((*bytes)[0], (*bytes)[1], (*bytes)[2], (*bytes)[3]);
    EXPECT_EQ(*color, expected) << text;
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

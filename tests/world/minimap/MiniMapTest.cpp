// Where the chart puts its arrows and its scroll, and which fleets lie at a city.
#include <gmock/gmock.h>

#include "world/minimap/MiniMapFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MiniMapTest, RouteArrowsAreThirtyApartAndKeepOffTheSigns) {
  EXPECT_THAT(MiniMapFormController::RouteArrows(29, false, false), IsEmpty());
  EXPECT_THAT(MiniMapFormController::RouteArrows(30, false, false), ElementsAre(15));
  EXPECT_THAT(MiniMapFormController::RouteArrows(90, false, false), ElementsAre(15, 45, 75));
  // A first segment starts 15 later, which leaves too little of 40 for an arrow.
  EXPECT_THAT(MiniMapFormController::RouteArrows(40, true, false), IsEmpty());
  EXPECT_THAT(MiniMapFormController::RouteArrows(60, true, false), ElementsAre(37.5f));
  EXPECT_THAT(MiniMapFormController::RouteArrows(70, true, true), ElementsAre(35));
  EXPECT_THAT(MiniMapFormController::RouteArrows(10, true, true), IsEmpty());
}

// Every thirty along a leg, and one at least on a short leg, each pointing the leg's way.
TEST(MiniMapTest, ALinersArrowsStandAlongEachLegAndPointItsWay) {
  const auto arrows = MiniMapFormController::LinerArrows({{0, 0}, {90, 0}, {90, 20}});
  ASSERT_EQ(arrows.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(arrows[i].At.x, 15.0f + 30.0f * static_cast<float>(i)) << i;
    EXPECT_FLOAT_EQ(arrows[i].At.y, 0) << i;
    EXPECT_FLOAT_EQ(arrows[i].Direction.x, 1) << i;
    EXPECT_FLOAT_EQ(arrows[i].Direction.y, 0) << i;
  }
  EXPECT_FLOAT_EQ(arrows[3].At.x, 90);
  EXPECT_FLOAT_EQ(arrows[3].At.y, 10);
  EXPECT_FLOAT_EQ(arrows[3].Direction.x, 0);
  EXPECT_FLOAT_EQ(arrows[3].Direction.y, 1);
}

TEST(MiniMapTest, TheScrollFollowsTheCameraBetweenTheQuarters) {
  EXPECT_EQ(MiniMapFormController::LocalPlayerScrollPosition(250), 0);
  EXPECT_FLOAT_EQ(MiniMapFormController::LocalPlayerScrollPosition(251), 0.002f);
  EXPECT_EQ(MiniMapFormController::LocalPlayerScrollPosition(500), 0.5f);
  EXPECT_EQ(MiniMapFormController::LocalPlayerScrollPosition(750), 1);
  EXPECT_EQ(MiniMapFormController::LocalPlayerScrollPosition(0), 0);
}

TEST(MiniMapTest, AFleetOneCellFromACityLiesAtIt) {
  EXPECT_TRUE(MiniMapFormController::IsNear({446, 296}, {447, 297}));
  EXPECT_FALSE(MiniMapFormController::IsNear({446, 296}, {448, 296}));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

// Where the chart puts its arrows and its scroll, and which fleets lie at a city.
#include <gmock/gmock.h>

#include "world/minimap/MiniMapFormController.h"

namespace velmora {
namespace {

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

}  // namespace
}  // namespace velmora

// The sea chart spans the whole grid, cell for cell: a port's marker stands over its cell, and a tap on the chart
// takes the camera to the cell under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/Format.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/widgets/ComponentHandlers.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/grid/WorldMapData.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scene/WorldCamera.h"
#include "data/TableMgr.h"
#include "data/rows/DRResourcesarea.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "models/daily/DailyTourModel.h"
#include "models/explore/CityManager.h"
#include "models/explore/ForceManager.h"
#include "panels/support/ScreenFixture.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/Minimap.h"
#include "world/minimap/MiniMapFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class MiniMapChartTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    SceneManager::LeaveCity();
    m_Player.Advance(4);
    Open(UIFormId::MiniMap);
    m_Chart = RectTransform::Of(*m_Player.Find("MiniMap/BaseMap"))->ScreenRect();
  }

  // Where the middle of a cell stands on the screen, y upwards: the chart's width is the grid's width, and so on.
  Vector2 OnScreen(Vector2Int cell) const {
    return {m_Chart.x + (static_cast<float>(cell.x) + 0.5f) * m_Chart.width / WorldGrid::GridSize.x,
            m_Chart.y + (static_cast<float>(cell.y) + 0.5f) * m_Chart.height / WorldGrid::GridSize.y};
  }

  // Opens the chart again, so that it draws the fleets as they stand now, and returns where their markers are.
  std::vector<Rect> ReopenForMarkers() {
    UIExtension::CloseUIForm(UIFormId::MiniMap);
    m_Player.WaitClosed("MiniMap");
    Open(UIFormId::MiniMap);
    std::vector<Rect> markers;
    for (const auto& child : m_Player.Find("MiniMap/BaseMap")->ChildSpan()) {
      if (child->Name() == "FleetTemplate" && child->ActiveInHierarchy())
        markers.push_back(RectTransform::Of(*child)->ScreenRect());
    }
    return markers;
  }

  Rect m_Chart;
};

TEST_F(MiniMapChartTest, APortsMarkerStandsOverItsCellUnderItsName) {
  const auto& cities = CityManager::Citys();
  const auto port = std::ranges::find(cities, std::string("Port Merrow"), &City::Name);
  ASSERT_NE(port, cities.end());
  const auto marker = m_Player.Find("MiniMap/BaseMap/=Port Merrow/..");
  ASSERT_TRUE(marker);
  const Rect shown = RectTransform::Of(*marker)->ScreenRect();
  const Vector2 expected = OnScreen(port->Location);
  // The marker is its picture above its name, centred on the cell.
  EXPECT_NEAR(shown.x + shown.width / 2, expected.x, shown.width / 2);
  EXPECT_NEAR(shown.y + shown.height / 2, expected.y, shown.height / 2);
}

// A port's marker tells the captain's own share in it: the slate anchor for none, the sea-blue one for a part and
// the bronze one once the whole port is his (Port Merrow's row of npccity.txt).
TEST_F(MiniMapChartTest, APortsMarkerShowsWhetherThePlayerOwnsNoneSomeOrAllOfIt) {
  constexpr int kPortMerrow = 1;
  for (const auto& [share, icon] : {std::pair{0.0, "AnchorSlateMedal64"},
                                    {0.3, "AnchorSeaMedal64"},
                                    {0.9999, "AnchorSeaMedal64"},
                                    {1.0, "AnchorBronzeMedal64"}}) {
    SCOPED_TRACE(share);
    ForceManager::AddForce(kPortMerrow, 0, 0, 0, 0, share);
    UIExtension::CloseUIForm(UIFormId::MiniMap);
    m_Player.WaitClosed("MiniMap");
    Open(UIFormId::MiniMap);
    m_Player.ExpectPicture("MiniMap/BaseMap/=Port Merrow/../Icon", std::string("*/") + icon + ".png");
  }
}

// While two fingers zoom the chart it does not scroll under them; once they let go it scrolls again.
TEST_F(MiniMapChartTest, TheChartScrollsAgainOnceAPinchEnds) {
  const auto frame = m_Player.Find("MiniMap/MapFrame")->FindComponent<ScrollView>();
  const auto zoom = m_Player.Find("MiniMap/BaseMap")->FindComponent<ComponentZoomHandler>();
  ASSERT_TRUE(frame && zoom);
  zoom->OnStartContinuousZoom.Invoke();
  EXPECT_FALSE(frame->Enabled());
  zoom->OnEndContinuousZoom.Invoke();
  EXPECT_TRUE(frame->Enabled());
}

// Two fingers on the chart zoom it a step at a time, as its buttons do: spread apart by more than a step, they zoom it
// in; brought together again, out.
TEST_F(MiniMapChartTest, TwoFingersSpreadApartZoomTheChartInAndBroughtTogetherOut) {
  const Vector2 middle(static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2);
  const auto pinch = [&](float from, float to) {
    Input::Post(TouchEvent{0, TouchPhase::Began, middle - Vector2(from, 0)});
    Input::Post(TouchEvent{1, TouchPhase::Began, middle + Vector2(from, 0)});
    m_Player.Advance(0.1f);
    Input::Post(TouchEvent{0, TouchPhase::Moved, middle - Vector2(to, 0)});
    Input::Post(TouchEvent{1, TouchPhase::Moved, middle + Vector2(to, 0)});
    m_Player.Advance(0.1f);
    Input::Post(TouchEvent{0, TouchPhase::Ended, middle - Vector2(to, 0)});
    Input::Post(TouchEvent{1, TouchPhase::Ended, middle + Vector2(to, 0)});
    m_Player.Advance(0.5f);
  };
  pinch(60, 160);
  m_Player.ExpectHidden("MiniMap/ZoomIn");
  m_Player.ExpectVisible("MiniMap/ZoomOut");
  pinch(160, 60);
  m_Player.ExpectHidden("MiniMap/ZoomOut");
  m_Player.ExpectVisible("MiniMap/ZoomIn");
}

TEST_F(MiniMapChartTest, ATapOnTheChartTakesTheCameraToTheCellUnderIt) {
  // North-east of the harbour, in view and clear of every marker.
  const Vector2Int cell(600, 500);
  const Vector2 at = OnScreen(cell);
  m_Player.TapAt({at.x, static_cast<float>(Screen::Height()) - at.y});
  m_Player.WaitClosed("MiniMap");
  m_Player.Advance(1);
  const Vector2Int now = SceneManager::World().Camera().LookAtCell();
  EXPECT_NEAR(now.x, cell.x, 1);
  EXPECT_NEAR(now.y, cell.y, 1);
}

// A tap on a fleet's marker takes the camera to the fleet's own cell, not to the cell of the chart under the finger:
// the tap is a third of the marker's width right of its middle, some cells further east on the chart.
TEST_F(MiniMapChartTest, ATapOnAFleetsMarkerTakesTheCameraToTheFleet) {
  const Vector2Int cell(600, 500);
  UserArmyQueue& queue = *CLientCoreModelManager::Get<UserArmyQueue>();
  queue.GetArmy(2)->State = UserArmyQueue::ArmyState::Collect;
  queue.GetArmy(2)->GridId = WorldGrid::PosToCellId(cell);
  const std::vector<Rect> markers = ReopenForMarkers();
  ASSERT_EQ(markers.size(), 1u);
  const Rect marker = markers[0];
  const float x = marker.x + marker.width * 5 / 6;
  ASSERT_GT((x - OnScreen(cell).x) * WorldGrid::GridSize.x / m_Chart.width, 3);
  m_Player.TapAt({x, static_cast<float>(Screen::Height()) - (marker.y + marker.height / 2)});
  m_Player.WaitClosed("MiniMap");
  m_Player.Advance(1);
  EXPECT_EQ(SceneManager::World().Camera().LookAtCell(), cell);
}

// Only a fleet that lies somewhere has a marker on the chart: one gathering, on guard, in a port or at work. A fleet
// under way, idle, or busy on a seizure, an occupation or another's city has none. The fleet stands in the third slot,
// out at sea north-east of the harbour, clear of every port.
TEST_F(MiniMapChartTest, OnlyAFleetThatLiesSomewhereHasAMarkerAtItsCell) {
  using State = UserArmyQueue::ArmyState;
  const Vector2Int cell(600, 500);
  UserArmyQueue& queue = *CLientCoreModelManager::Get<UserArmyQueue>();
  for (const auto& [state, marked] : {std::pair{State::Collect, true},
                                      {State::Defend, true},
                                      {State::Enter, true},
                                      {State::Work, true},
                                      {State::Idle, false},
                                      {State::March, false},
                                      {State::Occupy, false},
                                      {State::Grab, false},
                                      {State::Reinforce, false},
                                      {State::InLegion, false}}) {
    SCOPED_TRACE(static_cast<int>(state));
    for (UserArmyQueue::Army& army : queue.GetArmies()) {
      army.State = State::Idle;
      army.GridId = -1;
    }
    queue.GetArmy(2)->State = state;
    queue.GetArmy(2)->GridId = WorldGrid::PosToCellId(cell);
    const std::vector<Rect> markers = ReopenForMarkers();
    ASSERT_EQ(markers.size(), marked ? 1u : 0u);
    if (!marked) continue;
    const Vector2 expected = OnScreen(cell);
    EXPECT_NEAR(markers[0].x + markers[0].width / 2, expected.x, markers[0].width / 2);
    EXPECT_NEAR(markers[0].y + markers[0].height / 2, expected.y, markers[0].height / 2);
  }
}

// A pixel for each two cells of the grid each way.
TEST_F(MiniMapChartTest, TheChartIsAPixelForEachTwoCells) {
  const auto image = m_Player.Find("MiniMap/BaseMap")->GetComponent<RawImage>();
  ASSERT_TRUE(image && image->MainTexture());
  EXPECT_EQ(image->MainTexture()->Width(), WorldGrid::GridSize.x / 2);
  EXPECT_EQ(image->MainTexture()->Height(), WorldGrid::GridSize.y / 2);
}

// Every pixel of the chart is land where the cell under it is land, and sea where it is sea: land is drawn in sand
// (red 0xD9) or its shore (0xB8), the sea in deep blue (0x1F) or its shallows (0x3A). Shore and shallows are where a
// pixel beside, above or below is of the other kind, and off the chart is land. The chart's top row is the grid's last.
TEST_F(MiniMapChartTest, EachPixelIsLandWhereItsCellIsLandAndCoastWhereItsNeighbourDiffers) {
  const auto image = m_Player.Find("MiniMap/BaseMap")->GetComponent<RawImage>();
  ASSERT_TRUE(image && image->MainTexture());
  const Texture& chart = *image->MainTexture();
  const std::span<const uint8_t> pixels = chart.Pixels();
  const WorldMapData& data = SceneManager::World().Data();
  const int width = chart.Width();
  const int height = chart.Height();
  const auto isLand = [&](int column, int row) {
    return column < 0 || row < 0 || column >= width || row >= height || data.IsLand(column * 2, (height - 1 - row) * 2);
  };
  int land = 0;
  int coast = 0;
  int wrongKind = 0;
  int wrongCoast = 0;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const uint8_t red = pixels[(static_cast<size_t>(row) * width + column) * 4];
      const bool here = isLand(column, row);
      const bool atCoast = isLand(column - 1, row) != here || isLand(column + 1, row) != here ||
                           isLand(column, row - 1) != here || isLand(column, row + 1) != here;
      land += here;
      coast += atCoast;
      wrongKind += (red > 0x80) != here;
      wrongCoast += (red == 0xB8 || red == 0x3A) != atCoast;
    }
  }
  EXPECT_GT(land, 0);
  EXPECT_GT(coast, 0);
  EXPECT_EQ(wrongKind, 0);
  EXPECT_EQ(wrongCoast, 0);
}

// Each belt of resourcesarea.txt spans the columns from the previous belt's edge to its own, across the chart.
TEST_F(MiniMapChartTest, TheResourceBeltsSpanTheirColumns) {
  std::vector<float> expected;
  int left = 0;
  for (const DRResourcesarea& row : TableMgr::Rows<DRResourcesarea>()) {
    expected.push_back(static_cast<float>(row.Width - left) / WorldGrid::GridSize.x * std::trunc(m_Chart.width));
    left = row.Width;
  }
  std::vector<float> shown;
  for (const auto& child : m_Player.Find("MiniMap/BaseMap")->ChildSpan()) {
    if (child->Name() == "BeltTemplate" && child->ActiveSelf())
      shown.push_back(RectTransform::Of(*child)->ScreenRect().width);
  }
  std::ranges::sort(expected);
  std::ranges::sort(shown);
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], expected[i], 1) << i;
}

// From west to east, each belt is shaded for its own level alone: the waters deepen from the first level at both
// edges to the fifth in the middle (resourcesarea.txt).
TEST_F(MiniMapChartTest, EachResourceBeltShowsTheShadeOfItsLevel) {
  std::vector<std::pair<float, std::vector<int>>> belts;
  for (const auto& child : m_Player.Find("MiniMap/BaseMap")->ChildSpan()) {
    if (child->Name() != "BeltTemplate" || !child->ActiveSelf()) continue;
    std::vector<int> shaded;
    for (int level = 1; level <= 5; ++level) {
      if (child->FindDescendant(Format("Level{0}", level))->ActiveSelf()) shaded.push_back(level);
    }
    belts.emplace_back(RectTransform::Of(*child)->ScreenRect().x, shaded);
  }
  std::ranges::sort(belts, {}, &std::pair<float, std::vector<int>>::first);
  std::vector<std::vector<int>> shown;
  for (const auto& belt : belts) shown.push_back(belt.second);
  EXPECT_EQ(shown, (std::vector<std::vector<int>>{{1}, {2}, {3}, {4}, {5}, {4}, {3}, {2}, {1}}));
}

// The compass marks the port where the day's tour begins, and that port alone.
TEST_F(MiniMapChartTest, OnlyTheFirstPortOfTheDaysTourWearsTheCompass) {
  const auto first = CityManager::GetCity(ModelManager::Get<DailyTourModel>().GetDailyTourFirstCity());
  ASSERT_TRUE(first);
  std::vector<std::string> marked;
  for (const auto& child : m_Player.Find("MiniMap/BaseMap")->ChildSpan()) {
    if (child->Name() != "NpcTemplate" || !child->ActiveSelf()) continue;
    if (!child->FindDescendant("DailyTourIcon")->ActiveSelf()) continue;
    marked.push_back(child->FindDescendant("Label")->GetComponent<Text>()->GetText());
  }
  EXPECT_EQ(marked, std::vector<std::string>{first->Name});
}

// Each arrow of a liner's voyage points along its leg, so mostly at the arrow after it, further along the same leg.
TEST_F(MiniMapChartTest, ALinersArrowsPointAlongTheirLegs) {
  std::vector<std::pair<Vector2, float>> arrows;
  for (const auto& child : m_Player.Find("MiniMap/BaseMap")->ChildSpan()) {
    if (child->Name() != "CruiseLinerArrowTemplate" || !child->ActiveSelf()) continue;
    const Vector3 at = child->LocalPosition();
    arrows.emplace_back(Vector2(at.x, at.y), child->LocalEulerAngles().z);
  }
  ASSERT_GE(arrows.size(), 4u);
  int pointingOn = 0;
  for (size_t i = 0; i + 1 < arrows.size(); ++i) {
    // The arrow's picture points up, so its way is a quarter turn on from its angle.
    const float way = glm::radians(arrows[i].second + 90);
    const Vector2 ahead = glm::normalize(arrows[i + 1].first - arrows[i].first);
    if (glm::dot(ahead, Vector2(std::cos(way), std::sin(way))) > 0.99f) ++pointingOn;
  }
  EXPECT_GT(pointingOn * 2, static_cast<int>(arrows.size()) - 1) << pointingOn << " of " << arrows.size();
}

// A trade route runs from its goods' home port to the port that buys them: a sign stands at each end, the arrows
// between them stand along the way and point on towards the buyer, and the tip names what the route earns an hour
// and opens the route's details.
TEST_F(MiniMapChartTest, ATradeRoutesArrowsLeadFromItsOriginToItsDestination) {
  Server("push Msg.Explore.NsBuildTradeRoute goods: 11 citys: 2 benefits: 40");
  m_Player.Advance(1);
  UIExtension::CloseUIForm(UIFormId::MiniMap);
  m_Player.WaitClosed("MiniMap");
  Open(UIFormId::MiniMap);
  const auto marks = [this](const std::string& name) {
    std::vector<std::pair<Vector2, float>> found;
    for (const auto& child : m_Player.Find("MiniMap/BaseMap")->ChildSpan()) {
      if (child->Name() != name || !child->ActiveSelf()) continue;
      const Vector3 at = child->LocalPosition();
      found.emplace_back(Vector2(at.x, at.y), child->LocalEulerAngles().z);
    }
    return found;
  };
  const auto origins = marks("OriginationTemplate");
  const auto destinations = marks("DestinationTemplate");
  ASSERT_EQ(origins.size(), 1u);
  ASSERT_EQ(destinations.size(), 1u);
  const Vector2 from = origins[0].first;
  const Vector2 to = destinations[0].first;
  ASSERT_GT(glm::length(to - from), 60);
  // Salt cod comes from Port Merrow.
  const Vector3 merrow = m_Player.Find("MiniMap/BaseMap/=Port Merrow/..")->LocalPosition();
  EXPECT_LT(glm::length(from - Vector2(merrow.x, merrow.y)), 8);

  const auto arrows = marks("ArrowTemplate");
  ASSERT_GE(arrows.size(), 2u);
  int pointingOn = 0;
  for (const auto& [at, angle] : arrows) {
    // Between the two ends, along the way from one to the other.
    const float along = glm::dot(at - from, glm::normalize(to - from));
    EXPECT_GT(along, 0);
    EXPECT_LT(along, glm::length(to - from));
    // The arrow's picture points up, so its way is a quarter turn on from its angle.
    const float way = glm::radians(angle + 90);
    if (glm::dot(glm::normalize(to - at), Vector2(std::cos(way), std::sin(way))) > 0) ++pointingOn;
  }
  EXPECT_GT(pointingOn * 2, static_cast<int>(arrows.size())) << pointingOn << " of " << arrows.size();
  m_Player.ExpectText("MiniMap/BaseMap/TipTemplate/Benefit", "+40/h");
  m_Player.Tap("MiniMap/BaseMap/TipTemplate/TipTemplateButton");
  m_Player.WaitOpen("RouteDetails");
  m_Player.ExpectText("RouteDetails/Benefit", "Earns 40 an hour");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

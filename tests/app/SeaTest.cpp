// The whole client at sea.
#include "app/support/ClientFixture.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "engine/scene/Input.h"
#include "engine/ui/RectTransform.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class SeaTest : public ClientFixture {
 protected:
  // The base fixture is set up first, since putting to sea needs its client. Each test therefore
  // begins with the world scene that the helpers reach through SceneManager.
  void SetUp() override {
    ClientFixture::SetUp();
    PutToSea();
  }

  // The view is looked up by march id at each call, so a caller never holds one from before a
  // login. It may be null, which is why SetSail waits for it before a test dereferences it.
  static Ref<ArmyView> FleetView() { return SceneManager::World().Objects().FindArmy(FirstFleet().MarchId, false); }

  void SetSail() {
    SendFleetAgainst(kMonsterBehindIsland);
    AdvanceUntil([] { return FleetView() != nullptr; }, 5);
  }

  void PanTo(Vector2Int to) {
    constexpr int kStops = 12;
    WorldCamera& camera = SceneManager::World().Camera();
    const Vector2Int from = camera.LookAtCell();
    for (int stop = 1; stop <= kStops; ++stop) {
      // Multiplying before dividing keeps whole cells exact at the end. From (30, 30) to (970,
      // 670) the first stop is (108, 83) and the twelfth exactly (970, 670); dividing first would
      // end at (966, 666).
      camera.SetLookAtCell(from + (to - from) * stop / kStops, false);
      m_Player.Advance(1.2f);
    }
  }

  // The tour ends at kHome, and the extra ten seconds let the sea settle there, so that footprints
  // are measured over the same place.
  Footprint TourTheMap() {
    for (const Vector2Int& corner : {Vector2Int{30, 30}, Vector2Int{970, 670}, kHome}) PanTo(corner);
    m_Player.Advance(10);
    return Footprint::Measure();
  }
};

TEST_F(SeaTest, AFleetSailsRoundTheIsland) {
  SetSail();
  const Vector3 home = WorldGrid::GridToWorld(kHome);
  const Vector3 target = WorldGrid::GridToWorld(kMonsterBehindIsland);
  const Vector3 straight = glm::normalize(target - home);
  float widestDetour = 0;
  // The loop leaves with up to a second still to sail, so the last check allows a gap to the
  // target.
  while (FirstFleet().TimeLeft() > 1) {
    const Vector3 position = FleetView()->PosInWorld();
    const Vector2Int cell = WorldGrid::WorldToGrid(position);
    ASSERT_FALSE(SceneManager::World().Data().IsLand(cell.x, cell.y)) << cell.x << ", " << cell.y;
    // As the straight course has length one, the cross product's length is the distance from that
    // line: with a course of (1, 0, 0), an offset of (3, 0, 4) gives 4.
    widestDetour = std::max(widestDetour, glm::length(glm::cross(position - home, straight)));
    m_Player.Advance(0.5f);
  }
  EXPECT_GT(widestDetour, 2);
  EXPECT_LT(glm::distance(FleetView()->PosInWorld(), target), 2);
}

TEST_F(SeaTest, LootReachesTheBagWhenTheFleetIsHome) {
  constexpr int kSmallFishPack = 1001;
  const auto packs = [] { return ModelManager::Get<UserBagModel>().GetItemNumById(kSmallFishPack); };
  const int64_t before = packs();
  SendFleetAgainst(kNearMonster);

  AdvanceUntil([] { return FirstFleet().Cmd == ClientCoreEMarchCommand::Back; }, 60);
  EXPECT_EQ(packs(), before);
  AdvanceUntil([] { return FirstFleet().State == UserArmyQueue::ArmyState::Idle; }, 60);
  EXPECT_GT(packs(), before);
}

TEST_F(SeaTest, AFleetUnderWayKeepsItsPlaceOverALogin) {
  SetSail();
  const Vector3 start = FleetView()->PosInWorld();
  m_Player.Advance(5);
  const float speed = glm::distance(start, FleetView()->PosInWorld()) / 5;
  const Vector3 before = FleetView()->PosInWorld();
  // Place and time left are read with no frame between them, so both describe one moment.
  const float timeLeftBefore = FirstFleet().TimeLeft();

  LogInAgain();
  PutToSea();

  ASSERT_TRUE(FleetView());
  // The march's own clock measures the gap, however long the login took: at speed 0.5, going from
  // 40 seconds left to 30 makes 5 units.
  const float sailed = speed * (timeLeftBefore - FirstFleet().TimeLeft());
  EXPECT_GT(sailed, 1);
  EXPECT_NEAR(glm::distance(before, FleetView()->PosInWorld()), sailed, 0.3f);
}

// A finger laid on the sea as it glides after a flick stops it at once and holds it still until it lifts.
TEST_F(SeaTest, AFingerLaidOnTheGlidingSeaHoldsItStill) {
  WorldCamera& camera = SceneManager::World().Camera();
  m_Player.Drag({540, 1400}, {540, 600});
  m_Player.Advance(0.3f);
  // Without a glide to stop, the stillness checked below would prove nothing.
  ASSERT_EQ(camera.CurrentState(), WorldCamera::State::DragInertia) << "The flick did not set the sea gliding.";
  // The main screen's surface over the sea, in its middle.
  const Vector2 middle = RectTransform::Of(*m_Player.Find("SLGMain/InputComponent"))->ScreenRect().Center();
  Input::Post(TouchEvent{0, TouchPhase::Began, middle});
  m_Player.Advance(0.1f);
  const Vector2 held = camera.LookAtPos();
  m_Player.Advance(1);
  EXPECT_LT(glm::distance(camera.LookAtPos(), held), 1e-3f) << "The sea glided on under the finger.";
  Input::Post(TouchEvent{0, TouchPhase::Ended, middle});
  m_Player.Advance(0.5f);
}

TEST_F(SeaTest, PanningAcrossTheMapLeavesNothingBehind) {
  const Footprint atFirst = Footprint::Measure();
  const Footprint afterOne = TourTheMap();
  const Footprint afterTwo = TourTheMap();

  // Other captains' fleets come and go meanwhile.
  constexpr int kPassingFleets = 4;
  EXPECT_GT(atFirst.Views, 20u);
  EXPECT_NEAR(afterOne.Views, atFirst.Views, kPassingFleets);
  // The second tour is held against the first, so what is loaded once and kept does not count as
  // growth; only what each tour adds again does.
  EXPECT_LE(afterTwo.ModelObjects, afterOne.ModelObjects + kPassingFleets);
  EXPECT_LE(afterTwo.HeapBytes, afterOne.HeapBytes * 1.02);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

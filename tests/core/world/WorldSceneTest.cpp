/*
 * Drives the world's scenes through their public doors, the static scene manager and the input
 * events, then lets simulated time pass and reads the outcome from the scene tree, the cameras,
 * the models and recorded events. A test takes its recorder before the action whose events it
 * counts, acts, steps or advances, and then checks. The scene manager, models and events are
 * reached through statics, so what one action leaves pending can still touch the next check.
 * Delays matter as much as results: many checks sit just before or just after the moment when
 * something comes due.
 */
#include <functional>

#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/support/WorldFixture.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/model/World.h"
#include "core/world/scene/GuideScene.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scenery/DisplayObject.h"
#include "core/world/scenery/GuideCourse.h"
#include "core/world/scenery/WorldSpaceUI.h"
#include "core/world/scenery/WorldViewData.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRMonsterslg.h"
#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::IsEmpty;

// Looks the object up afresh at each call, so a handle that tests false means that nothing stands
// at that path at that moment.
Handle<SceneObject> Shown(std::string_view path) { return SceneTree::Instance().Find(path); }

class WorldSceneTest : public WorldFixture {
 protected:
  static World& Sea() { return SceneManager::World(); }
  static WorldCamera& Eye() { return Sea().Camera(); }
  static Model::World& Chart() { return *CLientCoreModelManager::Get<Model::World>(); }
  // The answer holds for the camera's pose at the time of the call: move the camera first, then
  // ask where a cell is on the screen.
  static Vector2 OnScreen(Vector2Int cell) { return Eye().Cam()->WorldToScreenPoint(WorldGrid::GridToWorld(cell)); }

  // The one step lets the entry take effect before a test reads the camera or aims a tap through
  // it.
  void GoToSea() {
    SceneManager::EnterWorld({.Pos = kHome});
    Step();
  }
  // Aims through the camera as it stands, so the cell has to be in view. The single step delivers
  // the tap, but the event for an empty cell comes later still.
  void Tap(Vector2Int cell) {
    WorldEvents::EASLGMainClick::Fire(PointerEventData{.Position = OnScreen(cell)});
    Step();
  }
  // The drag and its end arrive in the same frame, which makes it a flick: the camera can glide on
  // after the step. A drag to the right takes the view towards smaller x.
  void Drag(Vector2 step) {
    WorldEvents::EASLGMainDragEvent::Fire(PointerEventData{.Delta = step});
    WorldEvents::EASLGDragEndEvent::Fire();
    Step();
  }
};

// Measures the change of scene: 0.6 s after the request the city still stands, at 0.8 s the world
// has replaced it with the effect still on screen, and by 1.4 s the effect is gone. The swap
// therefore falls between the first two, out of sight.
TEST_F(WorldSceneTest, CityAndWorldChangePlacesBehindTheClouds) {
  const auto& entered = Record<EAEnterCity>();
  SceneManager::EnterCity();
  EXPECT_EQ(SceneManager::SceneType(), GameSceneType::City);
  Advance(1.4f);
  EXPECT_FALSE(Shown("EFF_zhuanchang"));

  SceneManager::LeaveCity();
  SceneManager::EnterWorld({.Pos = {100, 100}});
  Advance(0.6f);
  EXPECT_EQ(SceneManager::SceneType(), GameSceneType::City);
  // The request is known at once as the next scene, while the current type changes at the swap.
  EXPECT_EQ(SceneManager::NextSceneType(), GameSceneType::World);
  Advance(0.2f);
  EXPECT_TRUE(Shown("EFF_zhuanchang"));
  EXPECT_EQ(Eye().LookAtCell(), kHome);
  EXPECT_EQ(Camera::Main(), Eye().Cam());
  EXPECT_FALSE(m_CityView->Visible);
  // The event also fires for the world, in spite of its name: one record for the city and a second
  // for the sea. The assertion guards the index below.
  ASSERT_EQ(entered.size(), 2u);
  EXPECT_EQ(entered[1].SceneType, GameSceneType::World);
  Advance(0.6f);
  EXPECT_FALSE(Shown("EFF_zhuanchang"));
}

// Both switches wait behind the clouds; the first to come due makes the last one asked for, and the second finds it
// done.
TEST_F(WorldSceneTest, TwoQuickSwitchesEndInTheLastAndNeitherComplains) {
  SceneManager::EnterCity();
  Advance(1.4f);
  SceneManager::LeaveCity();
  // Shorter than the 0.6 s for which a switch is known to wait, so the second request comes while
  // the first is still pending.
  Advance(0.3f);
  SceneManager::EnterNpcCity({.CityId = 7, .ViewOnlyStatus = true});
  // Long enough for both waits to run out, so a complaint from the later one would be in the log
  // by now.
  Advance(2);
  EXPECT_EQ(SceneManager::SceneType(), GameSceneType::NpcCity);
  EXPECT_THAT(m_Log.Errors(), IsEmpty());
}

// An entry into the world without arguments, made from a dungeon, leads back to the place before
// it. The city's window opens twice, on the first entry and on the return, and the second must
// carry the same city id, 7, which shows that the arguments of the first entry were kept.
TEST_F(WorldSceneTest, ADungeonReturnsToTheNpcCityThatItWasEnteredFrom) {
  const auto& opened = Record<WorldEvents::EAOpenNpcCityUI>();
  GoToSea();
  SceneManager::EnterNpcCity({.CityId = 7, .ViewOnlyStatus = true});
  SceneManager::EnterInstance();
  SceneManager::EnterWorld();
  Step();
  EXPECT_EQ(SceneManager::SceneType(), GameSceneType::NpcCity);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].info.CityId, 7);
}

TEST_F(WorldSceneTest, ASecondLoginLeavesNothingOfTheFirst) {
  const auto countRoots = [] { return SceneTree::Instance().Main().Roots().size(); };
  // The same second of settling comes before both counts, so the roots of the two logins are
  // compared at the same age.
  Advance(1);
  const size_t roots = countRoots();
  SceneManager::EnterCity();
  // Leaves a camera sweep readied but never run, and the city is left straight after, so the
  // teardown meets unfinished work.
  WorldCamera::EAReadyUpCity::Fire();
  SceneManager::LeaveCity();
  Step();
  SceneManager::Destroy();
  // Checked before the scenes are loaded again, since the new ones bring cameras of their own.
  EXPECT_THAT(Camera::All(), IsEmpty());

  LoadScenes();
  // Longer than the 0.8 s within which a switch behind the clouds is carried out, so one surviving
  // from the first login would show as a scene type other than None.
  Advance(1);
  EXPECT_EQ(SceneManager::SceneType(), GameSceneType::None);
  EXPECT_EQ(countRoots(), roots);
  EXPECT_THAT(m_Log.Errors(), IsEmpty());
}

// The marker moves to a tapped cell at once, but the click itself is reported after a delay, which
// a newer tap starts over and a change of scene cancels.
TEST_F(WorldSceneTest, OnlyTheLastOfQuickTapsArrivesAndLeavingDropsIt) {
  const auto& taps = Record<EAClickEmptyCell>();
  GoToSea();
  Tap(kHome + Vector2Int(1, 0));
  // Still within the delay of the first tap. If that tap had already been reported, there would be
  // two records below.
  Advance(0.3f);
  Tap(kHome + Vector2Int(-1, 2));
  EXPECT_EQ(Shown("cell_select")->Position(), WorldGrid::GridToWorld(kHome + Vector2Int(-1, 2)));
  Advance(1);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0].CellPosInGrid, kHome + Vector2Int(-1, 2));

  Tap(kHome);
  // Leaves the sea with the third tap still waiting; the second after it gives that tap time to
  // arrive, and the count must stay at one.
  SceneManager::EnterInstance();
  Advance(1);
  EXPECT_EQ(taps.size(), 1u);
}

// Tapping one of our fleets under way, in the first slot as in any other, follows it and opens its details.
TEST_F(WorldSceneTest, TappingOurFleetUnderWayFollowsItAndOpensItsDetails) {
  GoToSea();
  const auto& opened = Record<EAOpenArmyInfoUI>();
  // Slot 0 is tried as well because a zero index is easily taken for no slot. The fleets are told
  // apart by id, 21 and 23, and sail four rows apart.
  for (const int slot : {0, 2}) {
    SCOPED_TRACE(slot);
    const int64_t now = ClientCoreTimeHelper::ClientTicks();
    ClientCorePbMarchObj march{{.QueueIndex = slot, .MarchId = 21 + slot}};
    march.SrcPos = Vector2(kHome + Vector2Int(-3, 2 * slot));
    march.DesPos = Vector2(kHome + Vector2Int(3, 2 * slot));
    march.EndTime = now + 600 * kTicksPerSecond;
    const ClientCorePbArmyQueues queues{.Marchs = {march}};
    CLientCoreModelManager::Get<UserArmyQueue>()->InitData(&queues);
    Advance(1);
    const auto fleet = Sea().Objects().FindArmy(march.MarchId, true);
    ASSERT_TRUE(fleet);
    // Our fleet may already be followed from the moment it appeared. Letting go first makes the
    // check below prove that the tap caused the following.
    Eye().StopFollow(true);
    WorldEvents::EASLGMainClick::Fire(
        PointerEventData{.Position = Eye().Cam()->WorldToScreenPoint(fleet->PosInWorld() + Vector3(0, 0.1f, 0))});
    Step();
    ASSERT_FALSE(opened.empty());
    // In the second round the list already holds the first round's record, so it is the slot in
    // the last record that shows this tap was answered.
    EXPECT_EQ(opened.back().userQueueIndex, slot);
    EXPECT_EQ(Eye().FollowArmyId(), march.MarchId);
  }
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(WorldSceneTest, TheCameraSeesItsRectangleAndStopsAtTheEdge) {
  // Set before anything is measured: the size of the rectangle on the ground depends on the shape
  // of the screen.
  Screen::SetSize({1920, 1080});
  GoToSea();
  EXPECT_LT(glm::distance(Eye().ViewGroundRectInWorld().Size, Vector2(13.34f, 11.43f)), 0.01f);
  // The grid rectangle takes in the cells that are partly seen. Half of 13.34 is 6.67, so it
  // starts 7 cells west and is 14 wide; half of 11.43 is about 5.7, so it starts 6 south and is 12
  // high.
  EXPECT_EQ(Eye().ViewGroundRectInGrid(), (RectInt{kHome.x - 7, kHome.y - 6, 14, 12}));
  // A point far beyond the south-east corner, so both axes are clamped together. The rectangle's y
  // is the world's z.
  Eye().SetLookAtPos({9000, 0, -9000}, false);
  EXPECT_NEAR(Eye().ViewGroundRectInWorld().Max.x, 510, 0.01f);
  EXPECT_NEAR(Eye().ViewGroundRectInWorld().Min.y, -360, 0.01f);
  // The camera itself stands where it sees that corner.
  const Vector2 corner = OnScreen({WorldGrid::GridSize.x - 1, 0});
  EXPECT_TRUE(corner.x > 0 && corner.x < 1920 && corner.y > 0 && corner.y < 1080) << corner.x << ", " << corner.y;
}

// Covers two motions that outlive the gesture: the glide after a flick, which has to end in Idle,
// and the pinch, which may pass its limit while held and returns once released.
TEST_F(WorldSceneTest, AFlickGlidesOnAndAPinchSpringsBack) {
  const auto& quick = Record<EACameraQuicklyMoveStateChange>();
  GoToSea();
  Drag({20, 0});
  const float released = Eye().LookAtPos().x;
  Advance(0.8f);
  EXPECT_LT(Eye().LookAtPos().x, released - 0.3f);
  EXPECT_EQ(Eye().CurrentState(), WorldCamera::State::Idle);
  // One record for the start of the fast movement and one for its end; a missing second would
  // leave listeners believing that the camera still races.
  ASSERT_EQ(quick.size(), 2u);
  EXPECT_FALSE(quick[1].isEnterQuickyMove);

  const Vector2 centre = Eye().LookAtPos();
  // Far more than the zoom allows: the distance stops at 9, half a unit past the 9.5 to which it
  // springs back. Widgets scale by 9.5 over the distance, so they stand at about 1.056 here and at
  // 1 after the release.
  WorldEvents::EASLgMainScaleEvent::Fire(-500.0f);
  Step();
  EXPECT_NEAR(Eye().GetLookDistance(), 9, 1e-3f);
  EXPECT_NEAR(WorldSpaceUI::ScaleRatio(), 9.5f / 9, 1e-3f) << "The widgets grow as the sea comes nearer.";
  WorldEvents::EASLgMainScaleEndEvent::Fire();
  Advance(0.2f);
  EXPECT_NEAR(Eye().GetLookDistance(), 9.5f, 1e-3f);
  EXPECT_NEAR(WorldSpaceUI::ScaleRatio(), 1, 1e-3f);
  // Zooming in and springing back must not shift the point looked at.
  EXPECT_LT(glm::distance(Eye().LookAtPos(), centre), 1e-3f);
}

TEST_F(WorldSceneTest, TheUpgradeSweepAlwaysGivesTheCityCameraBack) {
  SceneManager::EnterCity();
  // The camera's own x is compared directly with the range of look-at positions, so the two have
  // to share the same x.
  const auto cameraX = [] { return ClientCore::City::Camera().Cam()->Object().Position().x; };
  // A duration of zero is a case of its own: there is no sweep, the camera stays at the near end,
  // and the player must still get it back.
  for (const float duration : {1.0f, 0.0f}) {
    WorldCamera::EAReadyUpCity::Fire();
    // This would take the view towards larger x. That the camera is still at the minimum
    // afterwards shows that a readied sweep ignores the player.
    Drag({-200, 0});
    Advance(0.2f);
    const RectF range = ClientCore::City::Camera().LookAtPosRange();
    EXPECT_EQ(cameraX(), range.Min.x);

    WorldCamera::EADoUpCityAni::Fire(duration);
    Advance(0.5f);
    // Half way through the sweep, half way along.
    EXPECT_NEAR(cameraX(), duration > 0 ? range.Min.x + range.Size.x / 2 : range.Min.x, range.Size.x / 10);
    Advance(1.0f);
    const float end = duration > 0 ? range.Max.x : range.Min.x;
    EXPECT_EQ(cameraX(), end);
    // Pulls away from the end at which the camera stands: back from the maximum after a sweep, up
    // from the minimum without one. A pull the other way would be held by the limit and prove
    // nothing.
    Drag({duration > 0 ? 50 : -50, 0});
    EXPECT_NE(cameraX(), end);
    // Lets the glide of that flick die out before the next round readies the camera again.
    Advance(2);
  }
}

// A task's Go centres a building while the sweep runs: the camera stays where it was sent, and the player has it back.
TEST_F(WorldSceneTest, ACameraSentToATargetMidSweepStaysThere) {
  SceneManager::EnterCity();
  WorldCamera& camera = ClientCore::City::Camera();
  const auto cameraX = [&camera] { return camera.Cam()->Object().Position().x; };
  WorldCamera::EAReadyUpCity::Fire();
  const RectF range = camera.LookAtPosRange();
  WorldCamera::EADoUpCityAni::Fire(4.0f);
  Advance(0.5f);
  // A quarter of the way along, while the sweep, half a second into its four, is about an eighth
  // along. A sweep that ran on would end at the maximum, far from here.
  const float target = range.Min.x + range.Size.x * 0.25f;
  camera.SetGuidePos({target, 0, range.Center.y}, true);
  // Outlasts the sweep's four seconds, so the check sees where the camera comes to rest.
  Advance(5);
  const float sent = cameraX();
  EXPECT_NEAR(sent, target, range.Size.x / 100) << "the sweep dragged the camera away";
  Drag({50, 0});
  EXPECT_NE(cameraX(), sent) << "the camera does not answer a drag";
}

// The tutorial's fleet stops on the near side of its target, short of it by the same way whichever way it sails.
TEST(GuideCourse, StopsShortOfTheTargetOnTheWayIn) {
  // Lengths 10 and 5 give stops at 9.3 and 4.3 from the start. Both distances are checked because
  // together they add up to the whole length, which holds only for a point on the straight line
  // between the ends.
  for (const Vector3& end : {Vector3(10, 0, 0), Vector3(-3, 0, -4)}) {
    const GuideCourse course{.Start = {0, 0, 0}, .End = end};
    EXPECT_NEAR(glm::distance(course.StopPoint(), end), 0.7f, 1e-4f);
    EXPECT_NEAR(glm::distance(course.StopPoint(), course.Start), glm::length(end) - 0.7f, 1e-4f);
  }
}

TEST_F(WorldSceneTest, TheTutorialFillsTheRingAndClearsUpAfterItself) {
  const auto& left = Record<EALeaveGuideWorld>();
  const int monster = TableMgr::Rows<DRMonsterslg>().front().Id;
  SceneManager::EnterWorld({.IsGuide = true, .MonsterID = {monster, monster}});
  const Vector2Int second = kHome + Vector2Int(1, 2);
  // The position asked for is that of the second monster of the list.
  EXPECT_EQ(Sea().GetMonsterPos(), second);
  // The walk round the ring of radius 2 starts at (0, 2) and heads east: (1, 2), (2, 2), then down
  // the side from (2, 1) to (2, -2), so index 7 is (1, -2). Index 1 is the offset at which the
  // second monster stands.
  EXPECT_EQ(World::GetEdgeOffsetList({0, 2}, 2, {1, 0}).at(7), Vector2Int(1, -2));

  bool arrived = false;
  Sea().MoveFleetToTarget(true, {this, [&] { arrived = true; }});
  EXPECT_TRUE(StepUntil([&] { return arrived; }));
  // The ship halts short of the monster by the same 0.7 that the course's stop point keeps.
  EXPECT_NEAR(glm::distance(Shown("ship_08")->Position(), WorldGrid::GridToWorld(second)), 0.7f, 1e-3f);

  SceneManager::EnterInstance();
  Step();
  // The tutorial's monsters live in the client's model, so leaving has to take them out there, or
  // they would stand on the real sea later.
  EXPECT_FALSE(Chart().GetObj(WorldGrid::PosToCellId(second)));
  EXPECT_EQ(left.size(), 1u);
}

// A king city's forbidden waters are a square over the city and its penalty area on each side, and its mysterious
// waters a square that adds the secret area on each side, both centred on the city.
TEST_F(WorldSceneTest, AKingCitysWatersAreSquaresOfItsAreasAroundIt) {
  GoToSea();
  const DRKingcity& city = *TableMgr::Rows<DRKingcity>().begin();
  const auto square = [&](std::string_view kind) {
    return Shown("kingocean")->FindDescendant(Format("kingocean_tile_{0}_{1}", city.Id, kind));
  };
  // Measures the water from its mesh, the spread of its corners in x and z, and checks on the way
  // that the two agree, so one side can stand for the square.
  const auto sideOf = [](const SceneObject& water) {
    const auto& corners = water.GetComponent<MeshRenderer>()->Shape()->Vertices;
    const auto [west, east] = std::ranges::minmax(corners, {}, &Vector3::x);
    const auto [south, north] = std::ranges::minmax(corners, {}, &Vector3::z);
    EXPECT_NEAR(east.x - west.x, north.z - south.z, 1e-4f);
    return east.x - west.x;
  };
  ASSERT_TRUE(square("Forbidden") && square("Mysterious"));
  // The city's size and one cell more, then its penalty area on either side.
  const int forbidden = city.KingCitySize + 1 + 2 * city.PenaltyArea;
  EXPECT_NEAR(sideOf(*square("Forbidden")), static_cast<float>(forbidden), 1e-4f);
  EXPECT_NEAR(sideOf(*square("Mysterious")), static_cast<float>(forbidden + 2 * city.SecretArea), 1e-4f);
  const Vector3 centre = WorldGrid::GridToWorld(city.KingCityPoxx, city.KingCityPoxy);
  for (const char* kind : {"Forbidden", "Mysterious"}) {
    const Vector3 at = square(kind)->Position();
    // Height is left out, as the waters may lie at a level of their own.
    EXPECT_LT(glm::distance(Vector2(at.x, at.z), Vector2(centre.x, centre.z)), 1e-3f) << kind;
  }
}

// The sea's border fades in from the drawn sea's edges: each of its ribbons and corners lies inside the sea, along an
// edge.
TEST_F(WorldSceneTest, TheBordersRibbonsLieInsideTheSeaAlongItsEdges) {
  GoToSea();
  // The sea is centred on the world's origin, so its edges lie at plus and minus half its size.
  const Vector2 half = kDrawnWorldSize * 0.5f;
  for (const char* side : {"left", "top", "right", "bottom", "left_top", "left_bottom", "right_top", "right_bottom"}) {
    SCOPED_TRACE(side);
    const auto ribbon = Shown("border")->FindDescendant(Format("border_{0}", side));
    ASSERT_TRUE(ribbon);
    // Starts inside out, so the first corner replaces both bounds. The y of these vectors holds
    // the world's z.
    Vector2 low(1e9f), high(-1e9f);
    for (const Vector3& corner : ribbon->GetComponent<MeshRenderer>()->Shape()->Vertices) {
      const Vector3 at = ribbon->Position() + corner;
      low = glm::min(low, Vector2(at.x, at.z));
      high = glm::max(high, Vector2(at.x, at.z));
    }
    // A ribbon without breadth or height would pass the checks below without showing anything.
    EXPECT_GT(high.x - low.x, 0.5f);
    EXPECT_GT(high.y - low.y, 0.5f);
    EXPECT_TRUE(low.x >= -half.x - 1e-3f && high.x <= half.x + 1e-3f) << low.x << " to " << high.x;
    EXPECT_TRUE(low.y >= -half.y - 1e-3f && high.y <= half.y + 1e-3f) << low.y << " to " << high.y;
    // At least one side of the bounding box has to coincide with an edge of the sea, since a
    // ribbon floating inside it would leave a hard border uncovered.
    const bool onAnEdge = std::abs(low.x + half.x) < 1e-3f || std::abs(high.x - half.x) < 1e-3f ||
                          std::abs(low.y + half.y) < 1e-3f || std::abs(high.y - half.y) < 1e-3f;
    EXPECT_TRUE(onAnEdge);
  }
}

TEST_F(WorldSceneTest, ASecondPassOverTheMapNeedsNoNewDecoration) {
  GoToSea();
  // Crosses the map in jumps of 25 cells, with a step after each so that the decoration catches
  // up, and returns how many objects exist by then, shown or not.
  const auto cross = [&] {
    for (int x = 0; x < WorldGrid::GridSize.x; x += 25) {
      Eye().SetLookAtCell({x, 450}, false);
      Step();
    }
    return Shown("deco")->ChildCount();
  };
  const int afterFirst = cross();
  EXPECT_GT(afterFirst, 100);
  EXPECT_EQ(cross(), afterFirst);
  // What was left behind is kept flat, out of sight, for the next pass.
  const auto flat =
      std::ranges::count_if(Shown("deco")->ChildSpan(), [](const auto& child) { return child->LocalScale().x == 0; });
  // Most of them are put away after a crossing, but not all, since the last view still shows some.
  EXPECT_GT(flat, afterFirst / 2);
  EXPECT_LT(flat, afterFirst);
}

// Of two decorations of a kind, the one nearer the viewer, to the south, is drawn over the one behind it.
TEST_F(WorldSceneTest, ADecorationNearerTheViewerIsDrawnOverTheOneBehind) {
  GoToSea();
  Advance(1);
  std::map<std::string, std::vector<std::pair<float, int>>> byKind;
  // Groups by shader name, and keeps for each renderer how far north it stands and its queue; a
  // higher queue is drawn later and so on top.
  for (const auto& renderer : Shown("deco")->GetComponentsInChildren<Renderer>()) {
    const auto& material = renderer->SharedMaterial();
    byKind[material->GetShader().Name()].emplace_back(renderer->Object().Position().z, material->RenderQueue());
  }
  int pairs = 0;
  for (auto& [kind, shown] : byKind) {
    // Sorts from south to north, so that of two neighbours the earlier is the nearer one and must
    // have the higher queue.
    std::ranges::sort(shown);
    for (size_t i = 1; i < shown.size(); ++i) {
      // Neighbours less than half a unit apart in depth are passed over, as their order is not
      // tested.
      if (shown[i].first - shown[i - 1].first < 0.5f) continue;
      ++pairs;
      EXPECT_GT(shown[i - 1].second, shown[i].second)
          << kind << " at " << shown[i - 1].first << " and " << shown[i].first;
    }
  }
  // Guards against a pass with hardly anything compared.
  EXPECT_GT(pairs, 10);
}

TEST_F(WorldSceneTest, AManorIsOutlinedOnlyAlongItsEdges) {
  GoToSea();
  // Three cells in an L: the home cell has one neighbour to the west and one to the north. At four
  // vertices a cell that makes the 12 colours checked below.
  for (const Vector2Int& offset : {Vector2Int(0, 0), Vector2Int(-1, 0), Vector2Int(0, 1)}) {
    Chart().AddManorCell(1, 0, WorldGrid::PosToCellId(kHome + offset));
  }
  // The cells are all added before the change is announced, so the outline is built from the
  // complete shape.
  Model::World::EAManorChange::Fire(int64_t{1});
  ASSERT_TRUE(StepUntil([] { return bool(Shown("Manor/Manor")); }));
  const Mesh& mesh = *Shown("Manor/Manor")->GetComponent<MeshRenderer>()->Shape();
  ASSERT_EQ(mesh.Colors.size(), 12u);
  EXPECT_EQ(mesh.Colors[0].a, 0);
  // Exactly one vertex has no alpha, and the check above says that it is the first.
  EXPECT_EQ(std::ranges::count(mesh.Colors, 0.0f, &Color::a), 1);
}

TEST_F(WorldSceneTest, TheDrawnCoastAgreesWithTheGrid) {
  Engine engine({.Headless = true, .Size = {180, 320}});
  GoToSea();
  Advance(1);
  // Decoration would cover the sea or the land whose colour is sampled.
  Shown("deco")->SetActive(false);
  int land = 0;
  // Adding one moves both coordinates, so the walk goes diagonally over 12 cells. The pixel at
  // (90, 160) is the middle of the 180 by 320 picture, where the camera looks.
  for (Vector2Int cell = kHome; cell.x < kHome.x + 12; cell += 1) {
    Eye().SetLookAtCell(cell, false);
    const Color32 pixel = engine.Capture().At(90, 160);
    const bool isLand = Sea().Data().IsLand(cell.x, cell.y);
    land += isLand;
    // Surf is white on either side, so each may come close to the other.
    EXPECT_TRUE(isLand ? pixel.r + 10 > pixel.b : pixel.b + 30 > pixel.r) << cell.x;
  }
  // The walk has to meet some land, or the comparison would only have tested water.
  EXPECT_GT(land, 2);
  EXPECT_LT(engine.LastFrame().DrawCalls, 20);
  EXPECT_THAT(m_Log.Errors(), IsEmpty());
}

TEST_F(WorldSceneTest, EveryMapShaderCompiles) {
  Engine engine({.Headless = true, .Size = {32, 32}});
  GoToSea();
  for (const char* name : {"KingOcean", "KingOcean2", "Border", "Manor", "ShipRoute", "WorldMapCellMark", "Opaque"}) {
    auto quad = DisplayObject::Create("quad", std::string("WorldMap/") + name, 1, 1, true);
    quad->SetPosition(WorldGrid::GridToWorld(kHome));
    quad->SetTexture("_MainTex", nullptr);
    // Drawing a frame puts the shader to use while the quad stands in view, so that a failure
    // reaches the log.
    engine.Capture();
    DisplayObject::Release(quad);
  }
  // Has to come before the unknown shader below, whose message is expected.
  EXPECT_THAT(m_Log.Errors(), IsEmpty());
  EXPECT_FALSE(DisplayObject::Create("quad", "WorldMap/Nothing"));
  EXPECT_TRUE(m_Log.Contains("Can not find shader WorldMap/Nothing!"));
}

TEST_F(WorldSceneTest, AWidgetFollowsItsPointAndShrinksWithDistance) {
  GoToSea();
  const auto uiCamera = SceneObject::Create("UI")->AddComponent<Camera>();
  uiCamera->Orthographic = true;
  const auto plate = SceneObject::Create("plate")->AddComponent<WorldSpaceUI>();
  plate->SetWorldPos(WorldGrid::GridToWorld(kHome), true);
  plate->SetCamera(Eye().Cam(), uiCamera, nullptr);
  // 9.5 over a distance of 14 is about 0.68. Once the eye moves off, the scale drops below 0.6,
  // which means a distance beyond 15.8.
  EXPECT_NEAR(plate->Object().LocalScale().x, 9.5f / 14, 1e-3f);

  Eye().SetLookAtCell(kHome - Vector2Int(1, 3), false);
  Step();
  // The two cameras must agree: the plate seen through the interface's camera falls on the same
  // pixel as its cell seen through the world's.
  EXPECT_LT(glm::distance(Vector2(uiCamera->WorldToScreenPoint(plate->Object().Position())), OnScreen(kHome)), 0.1f);
  EXPECT_LT(plate->Object().LocalScale().x, 0.6f);
}

// Over a flat view a widget keeps its size against the sea: half as large once the camera sees twice as much, and on a
// screen narrower than the interface's reference larger by as much as the canvas shrank.
TEST_F(WorldSceneTest, AFlatViewsWidgetScalesWithTheZoomAndANarrowScreen) {
  Screen::SetSize({1920, 1080});
  const auto chart = SceneObject::Create("Chart")->AddComponent<Camera>();
  chart->Orthographic = true;
  // The size at which the plate stands at scale 1; doubling it below halves the plate.
  chart->OrthographicSize = 5;
  const auto uiCamera = SceneObject::Create("UI")->AddComponent<Camera>();
  uiCamera->Orthographic = true;
  const auto scaler = uiCamera->Object().AddComponent<CanvasScaler>();
  scaler->ReferenceResolution = {1600, 1200};
  const auto plate = SceneObject::Create("plate")->AddComponent<WorldSpaceUI>();
  plate->SetWorldPos({2, 0, 3}, false);
  plate->SetCamera(chart, uiCamera, scaler);
  Step();
  EXPECT_NEAR(plate->Object().LocalScale().x, 1, 1e-4f);

  chart->OrthographicSize = 10;
  Step();
  EXPECT_NEAR(plate->Object().LocalScale().x, 0.5f, 1e-4f);
  // A square screen against the reference's 4:3.
  Screen::SetSize({1080, 1080});
  Step();
  // The reference is 4:3 and the screen 1:1, so the canvas shrank to three quarters and the plate
  // grows by 4/3: 0.5 becomes about 0.667.
  EXPECT_NEAR(plate->Object().LocalScale().x, 0.5f * 4 / 3, 1e-4f);
}

// A widget is left where it stands while nothing that it is placed by has changed, and follows each of those that can
// change without telling it.
TEST_F(WorldSceneTest, AWidgetFollowsWhateverItIsPlacedBy) {
  const auto chart = SceneObject::Create("Chart")->AddComponent<Camera>();
  chart->Orthographic = true;
  const auto uiCamera = SceneObject::Create("UI")->AddComponent<Camera>();
  uiCamera->Orthographic = true;
  const auto scaler = uiCamera->Object().AddComponent<CanvasScaler>();
  const auto labels = SceneObject::Create("labels");
  const auto placed = [&](SceneObject& widget, Handle<Camera> eye) {
    const auto placer = widget.AddComponent<WorldSpaceUI>();
    placer->SetWorldPos({2, 0, 3}, false);
    placer->SetCamera(eye, uiCamera, scaler);
    return placer;
  };
  SceneObject& plate = placed(*SceneObject::Create("plate", labels), chart)->Object();
  // The twin shares the plate's parent, so their local positions can be compared directly.
  const auto twin = placed(*SceneObject::Create("twin", labels), chart);
  // Whether it stands where its twin, placed afresh by a setter, stands.
  const auto isInPlace = [&] {
    // Setting the same position again places the twin at once, without a step, so it shows where
    // the plate should be even right after a change.
    twin->SetWorldPos({2, 0, 3}, false);
    return glm::distance(twin->Object().LocalPosition(), plate.LocalPosition()) < 1e-4f &&
           glm::distance(twin->Object().LocalScale(), plate.LocalScale()) < 1e-4f;
  };
  // Each change is made again in the second round below, so each is made relative to what stands.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the world's camera moves",
       [&] { chart->Object().SetPosition(chart->Object().Position() + Vector3(1, 0.5f, -2)); }},
      {"the world's camera zooms", [&] { chart->OrthographicSize *= 2; }},
      {"the interface's camera moves",
       [&] { uiCamera->Object().SetPosition(uiCamera->Object().Position() + Vector3(3, 1, -10)); }},
      {"the interface's camera zooms", [&] { uiCamera->OrthographicSize *= 3; }},
      {"the interface's reference size changes", [&] { scaler->ReferenceResolution += Vector2(360, 0); }},
      {"the widget's parent moves", [&] { labels->SetLocalPosition(labels->LocalPosition() + Vector3(-2, 5, 0)); }},
      {"something else moves the widget", [&] { plate.SetLocalPosition({}); }},
      {"the screen narrows", [&] { Screen::SetSize(Screen::Size() - Vector2Int(100, 0)); }},
  };
  // A failed assertion leaves this function but not the test, so the second round still runs after
  // a failure in the first.
  const auto followsEveryChange = [&] {
    for (const auto& [change, make] : changes) {
      SCOPED_TRACE(change);
      Step();
      ASSERT_TRUE(isInPlace());
      make();
      // Proves that the change really displaces the widget; without it the last check could pass
      // though nothing had happened.
      ASSERT_FALSE(isInPlace());
      Step();
      EXPECT_TRUE(isInPlace());
    }
  };
  followsEveryChange();
  // Labels of another camera after it in every frame, so that what the labels share changes hands twice a frame.
  const auto sideChart = SceneObject::Create("Side")->AddComponent<Camera>();
  sideChart->Orthographic = true;
  placed(*SceneObject::Create("side"), sideChart);
  SCOPED_TRACE("beside the labels of another camera");
  followsEveryChange();
}

TEST_F(WorldSceneTest, TheStagedRaidBurnsTheCityAndSinksAShip) {
  constexpr auto kBig = GuideScene::EPirateShipStatus::EPirateShipBig;
  GuideScene raid;
  raid.LoadRes();
  // Loading takes a number of frames, and the stage may be set up only once it is complete.
  ASSERT_TRUE(StepUntil([&] { return raid.IsLoadResComplete(); }));
  raid.Init();
  raid.Enter({});
  raid.SetShowPirateShip(kBig, true);
  raid.PirateShipStartsFighting();
  Advance(1);
  EXPECT_TRUE(Shown("PirateShipBigShell") && Shown("MainCityDamaged") && !Shown("MainCityHealthy"));
  Advance(1.3f);
  EXPECT_TRUE(Shown("MainCityKindleEffect"));

  // The ship's end is tied to the fleet's arrival, so the wait below has to cover both the sailing
  // and the sinking. The callback refers to the raid, which must outlive it.
  raid.MoveFleetToTarget(kBig, {this, [&] { raid.PirateShipEndFighting(kBig); }});
  Advance(3.8f);
  EXPECT_FALSE(Shown("PirateShipBig") || Shown("Fleet"));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

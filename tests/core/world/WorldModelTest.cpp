/*
 * Checks the world's grid arithmetic, its map data and the models of what is at sea, without
 * loading any scene. The tests on WorldModelTest feed the world model as the game would, move a
 * pretended camera and step, then compare the recorded events or the state of the model. Events
 * are read after a step, and a recorded list keeps growing through the test, so its counts are
 * running totals. The fleets of the player live in slots of their own, which a snapshot fills
 * together with the sea.
 */
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/support/CoreFixture.h"
#include "core/support/ProvideAssets.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/grid/BytesMap.h"
#include "core/world/grid/WorldMapData.h"
#include "core/world/model/McArmy.h"
#include "core/world/model/McManor.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/model/World.h"
#include "core/world/model/WorldObserver.h"
#include "data/IdUtil.h"
#include "data/rows/WorldRows.h"
#include "data/support/TestTables.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;

int64_t Cell(int x, int y) { return WorldGrid::PosToCellId(x, y); }

TEST(WorldGrid, ConvertsBetweenCellsIdsPositionsAndDegrees) {
  // The id packs both coordinates in decimal: 500 * 10^10 + 350 * 10^6 + 2.
  EXPECT_EQ(Cell(500, 350), 5'000'350'000'002);
  EXPECT_EQ(WorldGrid::CellIdToPosStr(Cell(500, 350)), "500,350");
  // World positions count from the middle of the 1000 by 700 grid and point to the centre of the
  // cell: 999 - 500 + 0.5 = 499.5 and 699 - 350 + 0.5 = 349.5.
  EXPECT_EQ(WorldGrid::GridToWorld(999, 699), Vector3(499.5f, 0, 349.5f));
  // The fraction is cut towards zero, so -0.5 still gives column 0, while -1 stays -1. The result
  // is not clamped, and a caller may get a cell off the grid.
  EXPECT_EQ(WorldGrid::WorldToGrid(Vector2(-500.5f, -351)), Vector2Int(0, -1));
  EXPECT_EQ(WorldGrid::LongitudeLatitudeToGrid({-99.5f, -68.5f}), Vector2Int(2, 8));
  // Passes through every column once and, as the grid is wider than it is high, through every row
  // too.
  for (int i = 0; i < WorldGrid::GridSize.x; ++i) {
    const Vector2Int cell(i, i % WorldGrid::GridSize.y);
    ASSERT_EQ(WorldGrid::LongitudeLatitudeToGrid(WorldGrid::GridToLongitudeLatitude(cell)), cell);
  }
}

// A building's row is its kind followed by its level in two figures.
TEST(WorldBuildings, ARowIsTheKindThenTheLevelInTwoFigures) {
  // The kind is multiplied by 100, so 12 and 3 give 1203. A negative level gives 0 instead of 199,
  // which would belong to another kind.
  const struct { int kind, level, row; } cases[] = {{1, 5, 105}, {3, 12, 312}, {12, 3, 1203}, {2, -1, 0}};
  for (const auto& [kind, level, row] : cases) {
    EXPECT_EQ(Model::World::GetBuildingTableIdByLevel(kind, level), row) << kind << " " << level;
  }
}

TEST(BytesMap, RefusesALyingHeaderAndDoesNotWrapIntoTheNextRow) {
  const std::string file = BytesMap(2, 2, {1, 2, 3, 4}).Serialize();
  BytesMap map;
  ASSERT_TRUE(map.Deserialization(file));
  // A width of 3 claims 6 cells where the file holds 4. The last one, doubled by the height of 2,
  // is 2^31 and no longer fits an int, so the size has to be checked without overflow.
  for (const int width : {3, -2, INT32_MIN, 0x40000000}) {
    std::string lying = file;
    BytesMap::WriteInt(lying, 0, width);
    EXPECT_FALSE(map.Deserialization(lying)) << width;
  }
  // The refused files leave the map as the good one filled it.
  EXPECT_EQ(map.Get(0, 1), 3);
  // Without a check of x, column 2 of row 0 would read the first cell of row 1, which is 3.
  EXPECT_EQ(map.Get(2, 0), 0);
}

struct WorldMapDataTest : CoreFixture {};

TEST_F(WorldMapDataTest, GivesARowOnlyOnTheLoadedGrid) {
  WorldMapData data;
  // Nothing has been loaded yet, and an empty row is the answer rather than a failure.
  EXPECT_TRUE(data.Row(0).empty());
  ProvideAssets({{"Assets/Res/WorldData/world_map.bytes", BytesMap(3, 2, {0, 1, 2, 3, 0, 5}).Serialize()}});
  Step();
  data.Load();
  ASSERT_TRUE(StepUntil([&] { return data.IsLoaded(); }));
  EXPECT_THAT(data.Row(1), ElementsAre(3, 0, 5));
  // A zero byte means land: the middle cell of row 1 is 0, so IsLand has to be true there.
  EXPECT_EQ(data.Row(1)[1] == 0, data.IsLand(1, 1));
  // One row before the first, one past the last, and a number so low that multiplying it by the
  // width would overflow.
  for (const int y : {-1, 2, INT32_MIN}) EXPECT_TRUE(data.Row(y).empty()) << y;
  data.Free();
  EXPECT_TRUE(data.Row(0).empty());
}

// A core with the models and an observer of its own, whose view is the rectangle that a test sets
// through LookAt. The observer holds a callback to this object and asks for m_View when it needs
// it, so changing the member is enough to move the camera.
class WorldModelTest : public CoreFixture {
 protected:
  WorldModelTest() {
    // Comes before the models are set up. The table has rows 1 and 2 alone, so any other monster
    // id has no row.
    m_Tables.Set<DRMonsterslg>("#Id\tArtResources\n1\tsquid\n2\tserpent");
    CLientCoreModelManager::InitModels();
    m_Observer.Init({this, [this] { return m_View; }});
    // Tiles are 10 cells wide, in 100 columns of 70, and are numbered down the columns: column 2,
    // row 3 is tile 2 * 70 + 3 = 143.
    m_Observer.RefreshAoiGridInfo(30, 30, 10, 100, 70);
    m_Observer.Enable(true);
  }

  static Model::World& Sea() { return *CLientCoreModelManager::Get<Model::World>(); }

  // Shows 4 by 4 cells around the given one. The event tells the observer of the move, and the
  // step lets it act.
  void LookAt(int x, int y) {
    m_View = {x - 2, y - 2, 4, 4};
    EACameraMove::Fire();
    Step();
  }

  TestTables m_Tables;
  RectInt m_View;
  WorldObserver m_Observer;
};

TEST_F(WorldModelTest, AnnouncesObjectsUnderTheCameraAndRebuildsOnlyChangedOnes) {
  const auto& added = Record<WorldObserver::EAAddObj>();
  const auto& removed = Record<WorldObserver::EARemoveObj>();
  Sea().RefreshMonsters({Cell(55, 55), 1});
  // In view like the first monster but without a table row, so it must not be announced.
  Sea().RefreshMonsters({Cell(56, 55), 404});
  LookAt(55, 55);
  EXPECT_EQ(added.size(), 1u);

  // The same data again must not rebuild the object.
  Sea().RefreshMonsters({Cell(55, 55), 1});
  Step();
  EXPECT_EQ(removed.size(), 0u);
  Sea().RefreshMonsters({Cell(55, 55), 2});
  LookAt(205, 55);
  // The change of row counts as one removal and one addition, and leaving the area as another
  // removal: two of each in all.
  EXPECT_EQ(added.size(), 2u);
  EXPECT_EQ(removed.size(), 2u);
}

TEST_F(WorldModelTest, ReportsTheAreaWhereTheCameraComesToRest) {
  const auto& reports = Record<WorldEvents::EAOBServerMove>();
  LookAt(5, 5);
  LookAt(25, 35);
  // The second look follows at once and is held back until the camera rests. The camera's tile is
  // 0, and its neighbours on the grid are 1, 70 and 71; those off the edge are left out.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0].SyncingTiles, ElementsAre(0, 1, 70, 71));

  // Tile 7000 is one past the last, 6999, and the third tile has no version to go with it. Neither
  // may disturb the 9 stored for tile 143.
  m_Observer.UpdateAreaVersion({143, 7000, 144}, {9, 1});
  Advance(1.2f);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].SyncingTiles[0], 143);
  EXPECT_EQ(reports[1].GridVersions->at(143), 9u);
}

TEST_F(WorldModelTest, ATileSizeThatDoesNotDivideTheGridStillCoversIt) {
  // A tile size of zero and a negative column count must be survived, a division by the size above
  // all. The next call then sets usable values.
  m_Observer.RefreshAoiGridInfo(0, 0, 0, -1, 70);
  // 34 * 30 = 1020 and 24 * 30 = 720, so the last tiles reach over the edge of the grid.
  m_Observer.RefreshAoiGridInfo(90, 90, 30, 34, 24);
  Sea().RefreshMonsters({Cell(999, 699), 1});
  // Column 1000 would still fall into the last tile, 1000 / 30 = 33, so it has to be refused by
  // the size of the grid and not by the tile.
  Sea().RefreshMonsters({Cell(1000, 5), 1});
  EXPECT_TRUE(Sea().GetObj(Cell(999, 699)));
  EXPECT_FALSE(Sea().GetObj(Cell(1000, 5)));
}

TEST_F(WorldModelTest, AManorKnowsItsNeighboursAndLosesACellThatChangesHands) {
  for (const int64_t cell : {Cell(5, 5), Cell(6, 5), Cell(6, 6)}) Sea().AddManorCell(1, 0, cell);
  const McManor& manor = *Sea().GetManor(1, true);
  // Cells are numbered in the order they were added, so 2 is (6, 6), with (6, 5) below it and (5,
  // 5) to its lower left.
  EXPECT_EQ(manor.GetCell(2).NeighborFlag, MathUtil::NeighborFlagBottom | MathUtil::NeighborFlagLeftBottom);
  // Neither end belongs to the manor; each lies next to one of its cells, and the way between them
  // runs over the three.
  EXPECT_TRUE(manor.CanArrive({4, 5}, {6, 7}));

  Sea().AddManorCell(2, 0, Cell(6, 5));
  EXPECT_EQ(manor.GetCell(0).NeighborFlag, MathUtil::NeighborFlagRightTop);
  // The two cells left touch at a corner alone, which is enough for a neighbour flag but not for a
  // passage.
  EXPECT_FALSE(manor.CanArrive({4, 5}, {6, 7}));

  const auto& removed = Record<Model::World::EAManorRemove>();
  // Manor 0 stands for no owner. Manor 2 loses its one cell by this and is removed, while manor 1
  // keeps its two.
  Sea().AddManorCell(0, 0, Cell(6, 5));
  Step();
  EXPECT_EQ(removed.size(), 1u);
}

TEST_F(WorldModelTest, OnlyARealChangeUpdatesAFleetAndASubscribedRemovalKeepsIt) {
  const auto& updates = Record<Model::World::EAArmyAoiUpdate>();
  ClientCoreAoiArmyObj fleet{.MarchArmyId = 7'000'001, .State = ClientCoreEAoiArmyState::AasMarch};
  Sea().AddArmy(fleet, true);
  fleet.PassRate = 0.5f;
  Sea().AddArmy(fleet, false);
  fleet.State = ClientCoreEAoiArmyState::AasCollect;
  Sea().AddArmy(fleet, false);
  // Ends the subscription that the first AddArmy began; the fleet itself stays and can still be
  // fetched below.
  Sea().RemoveArmy(fleet.MarchArmyId, true);
  Step();

  const auto army = Sea().GetArmy(fleet.MarchArmyId, true)->GetComponent<McArmy>();
  // Three reports give one update: the first adds the fleet, the second changes the pass rate
  // alone, and the third changes the state.
  EXPECT_EQ(updates.size(), 1u);
  EXPECT_EQ(army->MarchCmd, ClientCoreEMarchCommand::Collect);
  EXPECT_FALSE(army->IsSubscribe);
}

// Pirates sail by the client's clock alone: those that set out twenty seconds into a minute's voyage are a third of the
// way there, with forty seconds to go.
TEST_F(WorldModelTest, PiratesThatSetOutEarlierAreAlreadyUnderWay) {
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  const int64_t id = IdUtil::GenID(0, EIdType::ItMonsterCharge, 11);
  Sea().SetClientCharge(id, {470, 320}, now - 20 * kTicksPerSecond, now + 40 * kTicksPerSecond, 1, 478, 320);
  const auto pirates = Sea().GetArmy(id, true)->GetComponent<McArmy>();
  EXPECT_NEAR(pirates->PassRate, 1.0f / 3, 1e-4f);
  EXPECT_NEAR(pirates->TimeLeft(), 40, 1e-3f);
  EXPECT_NEAR(pirates->TotalTime(), 60, 1e-3f);
}

// A fleet in a port works every cell that the port covers, two on each side of its own, and none beyond; a fleet
// elsewhere works its own cell alone.
TEST_F(WorldModelTest, AFleetInAPortWorksTheCellsThePortCovers) {
  auto& slots = *CLientCoreModelManager::Get<UserArmyQueue>();
  UserArmyQueue::Army& inPort = slots.GetArmies()[0];
  inPort.State = UserArmyQueue::ArmyState::Enter;
  inPort.GridId = Cell(500, 350);
  UserArmyQueue::Army& gathering = slots.GetArmies()[1];
  gathering.State = UserArmyQueue::ArmyState::Collect;
  gathering.GridId = Cell(520, 350);
  const struct {
    Vector2Int cell;
    Ptr<UserArmyQueue::Army> found;
  } cases[] = {
      {{500, 350}, &inPort}, {{502, 352}, &inPort},    {{498, 348}, &inPort},
      {{502, 348}, &inPort}, {{503, 350}, nullptr},    {{500, 347}, nullptr},
      {{497, 353}, nullptr}, {{520, 350}, &gathering}, {{521, 350}, nullptr},
  };
  // The port covers a square, so its corner (502, 348) is found although (500, 347) lies nearer to
  // the centre and is not.
  for (const auto& [cell, found] : cases) {
    EXPECT_EQ(slots.GetWorkArmy(cell), found) << cell.x << "," << cell.y;
  }
}

// A fleet under way to strike, or an alliance's rally that is gathering to strike, counts as an attack; one at work,
// one sailing on a peaceful errand, or a rally that gathers to farm does not.
TEST_F(WorldModelTest, OnlyAFleetThatSailsToStrikeCountsAsAttacking) {
  using ArmyState = UserArmyQueue::ArmyState;
  using Command = ClientCoreEMarchCommand;
  // The Attack flag decides for a march whose command is no strike in itself. It does not make an
  // attack of a rally to farm or of a fleet already at work.
  const struct {
    ArmyState state;
    Command command;
    bool attack;
    bool attacking;
  } cases[] = {
      {ArmyState::March, Command::Collect, true, true},
      {ArmyState::March, Command::Siege, false, true},
      {ArmyState::March, Command::Scout, false, true},
      {ArmyState::March, Command::Assemble2Gank, false, true},
      {ArmyState::March, Command::Legiongank, false, true},
      {ArmyState::March, Command::Collect, false, false},
      {ArmyState::InLegion, Command::Assemble2Gank, false, true},
      {ArmyState::InLegion, Command::Legiongank, false, true},
      {ArmyState::InLegion, Command::Assemble2Farm, true, false},
      {ArmyState::Collect, Command::Siege, true, false},
  };
  auto& slots = *CLientCoreModelManager::Get<UserArmyQueue>();
  // One slot is reused for every case and the others stay idle, so the answer depends on this one.
  // Each case sets all three fields and inherits nothing from the one before.
  UserArmyQueue::Army& slot = slots.GetArmies()[1];
  for (const auto& c : cases) {
    slot.State = c.state;
    slot.Cmd = c.command;
    slot.Attack = c.attack;
    EXPECT_EQ(slots.IsAnyArmyAttacking(), c.attacking) << EnumValue(c.state) << " " << EnumValue(c.command);
  }
}

// A fleet is found by its march and by the admiral who leads it, and only a fleet in a port is in one.
TEST_F(WorldModelTest, AFleetIsFoundByItsMarchAndByItsAdmiral) {
  auto& slots = *CLientCoreModelManager::Get<UserArmyQueue>();
  UserArmyQueue::Army& first = slots.GetArmies()[0];
  UserArmyQueue::Army& second = slots.GetArmies()[1];
  first.MarchId = 31;
  first.StaffId = 7;
  second.MarchId = 32;
  second.StaffId = 8;
  second.State = UserArmyQueue::ArmyState::Enter;
  EXPECT_EQ(slots.GetArmyById(32), &second);
  EXPECT_EQ(slots.GetArmyByStaffId(8), &second);
  EXPECT_EQ(slots.GetArmyByStaffId(7), &first);
  EXPECT_FALSE(slots.GetArmyByStaffId(9));
  // Takes the admiral's id, not the march's: 8 leads the second fleet, which is in the port.
  EXPECT_TRUE(slots.IsArmyInNpcCity(8));
  EXPECT_FALSE(slots.IsArmyInNpcCity(7));
}

TEST_F(WorldModelTest, TheSnapshotRestoresSlotsAndFleets) {
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  // Two kinds of soldiers come with one count. The kind without a count is dropped, so the slot
  // ends with one entry.
  ClientCorePbMarchObj march{{.QueueIndex = 1, .MarchId = 11, .Soldiers = {101, 201}, .SoldierCounts = {30}}};
  march.PassRate = 0.5f;
  march.EndTime = now + 10 * kTicksPerSecond;
  // Reported with all of its route covered while its time still runs.
  ClientCorePbMarchObj covered{{.QueueIndex = 3, .MarchId = 14}};
  // The total is the time left divided by the part of the route still to go, which is 0 here. The
  // total must nevertheless come out finite, between 10 and 20 seconds.
  covered.PassRate = 1;
  covered.EndTime = now + 10 * kTicksPerSecond;
  ClientCorePbInLegion gathering{{.QueueIndex = 2, .MarchId = 12}};
  gathering.StartTime = now + kTicksPerSecond;
  const ClientCorePbDefend inNoSlot{{{.QueueIndex = 4, .MarchId = 13}}};
  const ClientCorePbArmyQueues queues{.Marchs = {march, covered}, .Defenders = {inNoSlot}, .InLegions = {gathering}};

  auto& slots = *CLientCoreModelManager::Get<UserArmyQueue>();
  slots.InitData(&queues);
  // Half of the route is left and takes 10 seconds, so the whole takes 10 / (1 - 0.5) = 20.
  EXPECT_FLOAT_EQ(slots.GetArmy(1)->TotalTime(), 20);
  EXPECT_FLOAT_EQ(slots.GetArmy(1)->TimeLeft(), 10);
  EXPECT_FLOAT_EQ(slots.GetArmy(3)->TimeLeft(), 10);
  EXPECT_GE(slots.GetArmy(3)->TotalTime(), 10);
  EXPECT_LE(slots.GetArmy(3)->TotalTime(), 20);
  EXPECT_EQ(slots.GetArmy(1)->Soldiers.size(), 1u);
  // A rally that has not yet set out counts down to its start, so the slot's end is the legion's
  // start time.
  EXPECT_EQ(slots.GetArmy(2)->EndTime, gathering.StartTime);
  EXPECT_EQ(Sea().Armies().size(), 2u) << "The two under way, not the one in no slot.";

  // Both models have to be emptied in place, as slots is read again through the reference taken
  // before.
  CLientCoreModelManager::Clear();
  EXPECT_TRUE(slots.IsAllArmyIdle());
  EXPECT_TRUE(Sea().Armies().empty());
}

// A legion that sets out at the very tick of the snapshot: its slot has it sailing, and so has the sea.
TEST_F(WorldModelTest, ALegionLeavingAtTheSnapshotsTickIsAtSea) {
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  ClientCorePbInLegion leaving{{.QueueIndex = 2, .MarchId = 15}};
  // Equal to now, the border between gathering and sailing. Slot and sea must decide it alike, or
  // the fleet would be under way in one and missing from the other.
  leaving.StartTime = now;
  leaving.EndTime = now + 30 * kTicksPerSecond;
  const ClientCorePbArmyQueues queues{.InLegions = {leaving}};
  CLientCoreModelManager::Get<UserArmyQueue>()->InitData(&queues);
  // The end of the voyage and not its start, which shows that the slot takes the legion as
  // sailing.
  EXPECT_EQ(CLientCoreModelManager::Get<UserArmyQueue>()->GetArmy(2)->EndTime, leaving.EndTime);
  EXPECT_EQ(Sea().Armies().size(), 1u);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

/*
 * Turns camera moves into object events for the client and area reports for the server. Each move
 * takes two paths: SyncObserver limits how often ReportArea tells the server about the areas
 * around the view's centre, while UpdateAOITiles compares the tiles in view with the former set
 * and announces the objects on those that differ. Reports need Init, then RefreshAoiGridInfo for
 * the size of the areas, then Enable. The area versions sit in one shared vector, which the
 * reports carry and UpdateAreaVersion writes to.
 */
#include "core/world/model/WorldObserver.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/grid/MathUtil.h"
#include "core/world/model/World.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

Model::World& WorldModel() { return *CLientCoreModelManager::Get<Model::World>(); }

// Fires an event for every object on those of `tiles` that are not among `except`.
template <class Event>
void AnnounceObjects(const std::set<int>& tiles, const std::set<int>& except) {
  for (const int tileId : tiles) {
    // Tiles in both sets stay in view, so their objects are not announced again.
    if (except.contains(tileId) || !WorldModel().HasTile(tileId)) continue;
    for (const auto& [objId, obj] : WorldModel().GetTile(tileId)->Objs()) Event::Fire(objId);
  }
}

}  // namespace

bool WorldObserver::Init(Delegate<RectInt()> viewGroundRectInGrid) {
  m_ViewGroundRectInGrid = std::move(viewGroundRectInGrid);
  m_FirstEnable = true;
  m_ObserverLogined = false;
  m_Enabled = false;
  m_Subscriptions.Subscribe<EACameraMove>(this, &WorldObserver::OnEvtCameraMove);
  m_Subscriptions.Subscribe<EALeaveGuideWorld>(this, &WorldObserver::OnLeaveGuideWorld);
  // Fired after the resets above, so that they cannot undo what a handler sets at once.
  EAOBServerLogin::Fire();
  return true;
}

void WorldObserver::Destroy() {
  m_Subscriptions.End();
  Enable(false);
}

void WorldObserver::Enable(bool enabled) {
  m_Enabled = enabled;
  m_PostponedReport.End();
  // Ending the scope drops the task that would have cleared this flag. Left set, it would block
  // every later report.
  m_IsReportPostponed = false;
  if (enabled) {
    // Forgetting both makes the next camera move report without a wait, even from the same area.
    m_LastSyncObserverTime.reset();
    m_LastSyncTilePos.reset();
    UpdateAOITiles();
  } else {
    ClearAOITiles();
  }
}

void WorldObserver::RefreshAoiGridInfo(int AOIXLenght, int AOIYLenght, int GridLenght, int XLenght, int YLenght) {
  const Vector2Int cells = WorldGrid::GridSize;
  if (GridLenght <= 0 || XLenght <= 0 || YLenght <= 0 || XLenght > cells.x || YLenght > cells.y) {
    Log::Error("Invalid area grid of {0} x {1} areas of size {2}", XLenght, YLenght, GridLenght);
    return;
  }
  m_GridSize = {AOIXLenght, AOIYLenght};
  m_TileSize = GridLenght;
  m_TileCount = {XLenght, YLenght};
  // A new vector, not a resized one, because reports already fired share the old one. The versions
  // start at 0.
  m_GridVersions = MakeRef<std::vector<uint32_t>>(XLenght * YLenght);
  m_ObserverLogined = true;
  WorldModel().SetObserver(this, m_TileSize);
}

// Ids and versions pair up by position. A pair that does not fit is logged and the rest still
// apply.
void WorldObserver::UpdateAreaVersion(const std::vector<int>& AreaId, const std::vector<uint32_t>& AreaVersion) {
  for (int i = 0; i < CountOf(AreaId); ++i) {
    const auto held = ElementAt(*m_GridVersions, AreaId[i]);
    const auto version = ElementAt(AreaVersion, i);
    if (held && version) {
      *held = *version;
    } else {
      Log::Error("Invalid version of area {0}", AreaId[i]);
    }
  }
}

// An object put on a tile out of view is not lost: ReplaceAOITiles announces it once that tile
// comes into view.
void WorldObserver::AddObj(int tileId, int64_t objId) {
  if (m_AOITiles.contains(tileId)) EAAddObj::Fire(objId);
}

void WorldObserver::RemoveObj(int tileId, int64_t objId) {
  if (m_AOITiles.contains(tileId)) EARemoveObj::Fire(objId);
}

bool WorldObserver::IsInView(int64_t objId) const { return m_AOITiles.contains(WorldModel().GetTileId(objId)); }

void WorldObserver::OnEvtCameraMove() {
  SyncObserver();
  UpdateAOITiles();
}

void WorldObserver::UpdateAOITiles() {
  std::set<int> tiles;
  WorldModel().OverlapTiles(m_ViewGroundRectInGrid(), tiles);
  ReplaceAOITiles(std::move(tiles));
}

void WorldObserver::ClearAOITiles() { ReplaceAOITiles({}); }

// Going from tiles {1, 2, 3} to {2, 3, 4} removes the objects of 1 and adds those of 4. The member
// changes last, since both calls need the old set.
void WorldObserver::ReplaceAOITiles(std::set<int> tiles) {
  AnnounceObjects<EARemoveObj>(m_AOITiles, tiles);
  AnnounceObjects<EAAddObj>(tiles, m_AOITiles);
  m_AOITiles = std::move(tiles);
}

void WorldObserver::SyncObserver() {
  if (!m_Enabled || !m_ObserverLogined || m_IsReportPostponed) return;
  // With a last report at 10.0 and the time now 10.4, the wait is 0.6 seconds. Without a last
  // report it is 0.
  const double wait = m_LastSyncObserverTime ? *m_LastSyncObserverTime + SyncObserverDelay - Time::UnscaledNow() : 0;
  if (wait <= 0) return ReportArea();

  // The camera may come to rest before the wait is over, and the area where it does must still be reported.
  m_IsReportPostponed = true;
  // One task is enough for all moves during the wait, as ReportArea reads the view when it runs.
  GameCore::Timer().AddTask(static_cast<float>(wait), false, {&m_PostponedReport, [this] { ReportArea(); }});
}

void WorldObserver::ReportArea() {
  m_IsReportPostponed = false;
  m_LastSyncObserverTime = Time::UnscaledNow();

  const RectInt view = m_ViewGroundRectInGrid();
  const Vector2 centre = Vector2(view.Min()) + Vector2(view.width, view.height) * 0.5f;
  const Vector2Int centreCell{ToInt(centre.x), ToInt(centre.y)};
  // A view of 20 x 10 cells from (95, 40) has its centre at (105, 45), which is tile (10, 4) when
  // areas are 10 wide.
  const Vector2Int centreTile = centreCell / m_TileSize;
  std::vector<int> areas;
  if (centreTile == m_LastSyncTilePos || !BuildNineGrid(centreTile, areas)) return;

  // Only after the checks above, so that a report that is not sent does not use up the flag.
  if (std::exchange(m_FirstEnable, false)) ClearAreaVersion();
  WorldEvents::EAOBServerMove::Fire({.pos = centreCell,
                                     .SyncingTiles = std::move(areas),
                                     .TileCountY = m_TileCount.y,
                                     .TileSize = m_TileSize,
                                     .GridVersions = m_GridVersions});
  m_LastSyncTilePos = centreTile;
}

bool WorldObserver::BuildNineGrid(Vector2Int centreTile, std::vector<int>& tiles) const {
  tiles.clear();
  if (!CheckTilePos(centreTile)) return false;
  // The centre comes first, and neighbours beyond the map's edge are left out. With 50 areas along
  // y, tile (2, 3) has the id 3 + 2 * 50 = 103.
  tiles.push_back(ToTileId(centreTile));
  for (const Vector2Int& offset : MathUtil::NeighborOffset) {
    if (CheckTilePos(centreTile + offset)) tiles.push_back(ToTileId(centreTile + offset));
  }
  return true;
}

bool WorldObserver::CheckTilePos(Vector2Int tile) const {
  return m_ObserverLogined && RectInt{0, 0, m_TileCount.x, m_TileCount.y}.Contains(tile);
}

void WorldObserver::ClearAreaVersion() { std::ranges::fill(*m_GridVersions, 0u); }

}  // namespace velmora

#pragma once

#include <optional>
#include <set>
#include <vector>

#include "base/Scope.h"
#include "core/framework/GameEventArgs.h"
#include "core/world/model/WorldTile.h"

namespace velmora {

// Follows the camera. It announces the objects that come into view or leave it, and tells the server which nine areas
// to keep the client informed about.
//
// The server's areas and the model's tiles are the same squares, but the server counts them column by column.
class WorldObserver : public IWorldObserver {
 public:
  // The least time between two reports, in real seconds.
  static constexpr float SyncObserverDelay = 1;

  struct EAAddObj : GameEventArgs<EAAddObj> {
    int64_t ObjId = -1;
  };
  struct EARemoveObj : GameEventArgs<EARemoveObj> {
    int64_t ObjId = -1;
  };

  // `viewGroundRectInGrid` gives the cells that the camera sees.
  bool Init(Delegate<RectInt()> viewGroundRectInGrid);
  void Destroy();
  // Only an enabled observer reports to the server.
  void Enable(bool enabled);

  // The server's description of its areas: the observed size, the side of an area, and their numbers along x and y.
  void RefreshAoiGridInfo(int AOIXLenght, int AOIYLenght, int GridLenght, int XLenght, int YLenght);
  void UpdateAreaVersion(const std::vector<int>& AreaId, const std::vector<uint32_t>& AreaVersion);

  void AddObj(int tileId, int64_t objId) override;
  void RemoveObj(int tileId, int64_t objId) override;
  // Whether the object's tile is under the camera.
  bool IsInView(int64_t objId) const;

 private:
  void OnEvtCameraMove();
  void OnLeaveGuideWorld() { m_FirstEnable = true; }

  void UpdateAOITiles();
  void ClearAOITiles();
  void ReplaceAOITiles(std::set<int> tiles);

  void SyncObserver();
  void ReportArea();
  bool BuildNineGrid(Vector2Int centreTile, std::vector<int>& tiles) const;
  bool CheckTilePos(Vector2Int tile) const;
  int ToTileId(Vector2Int tile) const { return tile.y + tile.x * m_TileCount.y; }
  void ClearAreaVersion();

  Delegate<RectInt()> m_ViewGroundRectInGrid;
  std::set<int> m_AOITiles;

  Vector2Int m_GridSize;
  int m_TileSize = 0;
  Vector2Int m_TileCount;
  Ref<std::vector<uint32_t>> m_GridVersions = MakeRef<std::vector<uint32_t>>();
  bool m_ObserverLogined = false;
  bool m_Enabled = false;
  // The next report asks for the whole contents of its areas.
  bool m_FirstEnable = true;
  std::optional<Vector2Int> m_LastSyncTilePos;
  std::optional<double> m_LastSyncObserverTime;

  Scope m_Subscriptions;
  Scope m_PostponedReport;
  bool m_IsReportPostponed = false;
};

}  // namespace velmora

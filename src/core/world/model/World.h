#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/OrderedMap.h"
#include "core/framework/GameEventArgs.h"
#include "core/framework/GameModel.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/model/HoledOrderedMap.h"
#include "core/world/model/WorldTile.h"

namespace velmora {

class McArmy;
class McManor;

namespace Model {

// What the player can see of the world sea. The game layer fills it, and the views follow its events. These are
// queued and carry only ids, so what one names may be gone by the time it arrives.
class World : public GameModel, public WorldGrid {
 public:
  struct EAAddNpcCity : GameEventArgs<EAAddNpcCity> {
    int64_t ObjId = -1;
  };
  struct EARemoveNpcCity : GameEventArgs<EARemoveNpcCity> {
    int64_t ObjId = -1;
  };
  struct EAAddKingCity : GameEventArgs<EAAddKingCity> {
    int64_t Id = 0;
  };
  struct EARemoveKingCity : GameEventArgs<EARemoveKingCity> {
    int64_t Id = 0;
  };
  struct EAManorChange : GameEventArgs<EAManorChange> {
    int64_t OwnerId = 0;
  };
  struct EAManorRemove : GameEventArgs<EAManorRemove> {
    int64_t OwnerId = 0;
  };
  struct EAAddArmy : GameEventArgs<EAAddArmy> {
    int64_t ArmyId = 0;
  };
  struct EAArmyAoiUpdate : GameEventArgs<EAArmyAoiUpdate> {
    int64_t ArmyId = 0;
  };
  struct EARemoveArmy : GameEventArgs<EARemoveArmy> {
    int64_t ArmyId = 0;
  };
  struct EAMarchStart : GameEventArgs<EAMarchStart> {
    int64_t ArmyId = 0;
  };
  struct EAArmySpeedUp : GameEventArgs<EAArmySpeedUp> {
    int64_t ArmyId = 0;
  };
  struct EAArmyWorkStart : GameEventArgs<EAArmyWorkStart> {
    int64_t ArmyId = 0;
  };
  struct EAKillMonster : GameEventArgs<EAKillMonster> {
    int64_t ArmyId = 0;
    int64_t GridId = 0;
    int Result = 0;
  };
  struct EAPlayBattleAction : GameEventArgs<EAPlayBattleAction> {
    int64_t ArmyId = 0;
    int64_t GridId = 0;
    int Result = 0;
  };
  struct EAExplore : GameEventArgs<EAExplore> {
    int64_t ArmyId = 0;
    int64_t GridId = 0;
    int64_t StartTime = 0;
    int64_t EndTime = 0;
  };
  struct EAExploreComplete : GameEventArgs<EAExploreComplete> {
    int64_t ArmyId = 0;
    int64_t GridId = 0;
  };
  struct EAAoiShieldUpdate : GameEventArgs<EAAoiShieldUpdate> {
    int64_t GridId = 0;
  };
  struct EAAoiDisplayUpdate : GameEventArgs<EAAoiDisplayUpdate> {
    int64_t GridId = 0;
  };
  struct EAAoiCityFireUpdate : GameEventArgs<EAAoiCityFireUpdate> {
    int64_t GridId = 0;
  };
  struct EARefleshPlayerCity : GameEventArgs<EARefleshPlayerCity> {
    int64_t GridId = 0;
  };
  // A monster or resource point was reported again, unchanged. It needs a new view if a kill has removed the old one.
  struct EAObjRefilled : GameEventArgs<EAObjRefilled> {
    int64_t GridId = 0;
  };
  struct EAAoiInitFinish : GameEventArgs<EAAoiInitFinish> {};
  struct EARemoveCruiseLiner : GameEventArgs<EARemoveCruiseLiner> {
    int64_t Id = -1;
  };

  using Entities = HoledOrderedMap<int64_t, Ref<ModelEntity>>;

  // Tiles. They exist once the observer has learnt their size from the server, and are counted row by row.
  void SetObserver(Handle<IWorldObserver> observer, int tileSize);
  void ClearTiles();
  int GetTileId(int64_t objId) const;
  bool HasTile(int tileId) const { return tileId >= 0 && tileId < std::ssize(m_Tiles); }
  Ptr<WorldTile> GetTile(int tileId) const;
  Ptr<WorldTile> GetTile(Vector2Int cell) const;
  // Unlike the other two, this one misses silently.
  Ptr<WorldTile> GetTile(int64_t cellId) const;
  // The far edges of the rectangle count as inside.
  void OverlapTiles(const RectInt& rect, std::set<int>& tiles) const;

  // Objects that occupy one cell of the observed area.
  void RefreshCity(const ClientCorePbAoiCity& record);
  void RefreshMonsters(const ClientCorePbAoiMonster& record);
  void RefreshResources(const ClientCorePbAoiResource& record);
  // Removes the object and takes the cell out of its manor.
  void removeCells(int64_t aoiId);
  // Removes only the object.
  void RemoveOBJ(int64_t aoiId);
  Ref<WorldObject> GetObj(int64_t id) const;
  void AoiShieldUpdate(int64_t aoiId, bool inBirthShield, bool inWarShield, int64_t expirationTime);
  bool CanMoveCity(Vector2Int cell) const;
  void AoiFinish();
  bool IsAoiInitFinish() const { return m_IsAoiInitFinish; }

  // NPC and king cities, which are there wherever the player looks.
  Ref<WorldObject> GetNpcCity(int64_t id) const;
  Ref<WorldObject> GetNpcCity(Vector2Int cell) const { return GetNpcCity(PosToCellId(cell)); }
  void ClearNpcCities();
  void InitKingCity();
  Ref<WorldObject> GetKingCity(int64_t id) const;
  void ClearKingCities();

  // Manors: the cells of one owner, as far as the client has been shown them.
  bool AddManorCell(int64_t ownerId, int64_t leagueId, int64_t aoiId);
  void RemoveManorCell(int64_t aoiId);
  void SetManor(int64_t ownerId, const std::vector<int64_t>& cellIds);
  Ptr<McManor> GetManor(int64_t ownerId, bool logError) const;
  void ClearManors();

  // Fleets, whoever owns them.
  const Entities& Armies() const { return m_Armies; }
  Ref<ModelEntity> GetArmy(int64_t id, bool logError) const;
  // The caller fills the component and fires EAAddArmy.
  McArmy& NewArmy(int64_t marchId, int shipId);
  void AddArmy(const ClientCoreAoiArmyObj& record, bool isSubscribe);
  // With `isSubscribe` only the subscription ends, and the fleet stays while it is in the observed area.
  void RemoveArmy(int64_t id, bool isSubscribe);
  // A march that the client simulates. For a new one the caller fires EAAddArmy.
  void SetClientCharge(int64_t armyId, Vector2Int cityPos, int64_t startTime, int64_t endTime, int drModelId,
                       int monsterX, int monsterY);
  void ClearArmies();

  // Ends when the model is cleared for the next login.
  const Scope& WhileLoggedIn() const { return m_WhileLoggedIn; }

  static std::string GetShipDisplayRes(int shipId);
  static int GetBuildingTableIdByLevel(int buildingType, int level);

 protected:
  void OnInit() override;
  void OnClear() override;

 private:
  Ref<ModelEntity> AddManor(int64_t ownerId);
  McManor& ManorOf(int64_t ownerId);
  void ClaimManorCell(int64_t ownerId, int64_t aoiId);

  void OnEvtCityListUpdate();
  void OnMonsterRetreat(int64_t startTicks, const std::vector<int>& monsterIds);
  void OnBattleEffectClose(int64_t armyId);
  void OnEvtRemoveCruiseLiner(const EARemoveCruiseLiner& event);
  void OnEvtMoveOutCity(int64_t cellId);

  Scope m_WhileLoggedIn;
  bool m_IsAoiInitFinish = false;
  int m_TileSize = 0;
  Vector2Int m_TileCount;
  std::vector<std::unique_ptr<WorldTile>> m_Tiles;
  Handle<IWorldObserver> m_Observer;

  OrderedMap<int64_t, Ref<WorldObject>> m_NpcCities;
  OrderedMap<int64_t, Ref<WorldObject>> m_KingCities;
  Entities m_Armies;
  Entities m_Manors;
  std::unordered_map<int64_t, int64_t> m_AoiIdManorOwners;
};

}  // namespace Model
}  // namespace velmora

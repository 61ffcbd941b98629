/*
 * Keeps the tile grid with its one-cell objects, and the NPC and king cities, in step with
 * reported records, tables and events. A record finds its tile through its cell id, and the owner
 * it carries goes on to the manors; until SetObserver has built the tiles, such records are
 * dropped. NPC and king cities bypass the tiles and live in maps of their own, keyed by cell id.
 * Those maps are rebuilt as a whole, so a change shows as removals followed by additions.
 */
#include "core/world/model/World.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "core/framework/ReferencePool.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/model/WorldNpcCityModel.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcity.h"

namespace velmora::Model {

void World::OnInit() {
  using MonsterRetreat = WorldEvents::EAMonsterRetreat;
  using MoveOutCity = WorldEvents::EACityMoveOutCity;

  m_IsAoiInitFinish = false;
  WhileAlive().Subscribe<NpcCityListUpdateEvent>(this, &World::OnEvtCityListUpdate);
  WhileAlive().Subscribe<MonsterRetreat>(
      this, [this](const MonsterRetreat& event) { OnMonsterRetreat(event.StartTicks, event.MonsterIds); });
  WhileAlive().Subscribe<EABattleEffectClose>(
      this, [this](const EABattleEffectClose& event) { OnBattleEffectClose(event.ArmyId); });
  WhileAlive().Subscribe<MoveOutCity>(this,
                                      [this](const MoveOutCity& event) { OnEvtMoveOutCity(event.MoveOutGridId); });
  WhileAlive().Subscribe<EARemoveCruiseLiner>(this, &World::OnEvtRemoveCruiseLiner);
}

// The subscriptions made in OnInit belong to WhileAlive and are not ended here.
void World::OnClear() {
  m_WhileLoggedIn.End();
  ClearTiles();
  ClearNpcCities();
  ClearManors();
  ClearArmies();
  ClearKingCities();
  m_IsAoiInitFinish = false;
  m_Observer = nullptr;
}

// The level fills at least two digits: type 12 at level 3 gives "1203" and so 1203. A negative
// level, or text that does not parse as an int, gives 0.
int World::GetBuildingTableIdByLevel(int buildingType, int level) {
  return level < 0 ? 0 : TryParse<int>(Format("{0}{1:D2}", buildingType, level)).value_or(0);
}

// Tiles

void World::SetObserver(Handle<IWorldObserver> observer, int tileSize) {
  if (tileSize <= 0) {
    Log::Error("Invalid tile size of {0}", tileSize);
    return;
  }
  m_Observer = std::move(observer);
  // An unchanged size keeps the tiles and their objects and swaps the observer alone. ClearTiles
  // leaves the size at 0, so the next valid call after it rebuilds.
  if (tileSize == m_TileSize) {
    for (const auto& tile : m_Tiles) tile->SetObserver(m_Observer);
    return;
  }
  ClearTiles();
  // Set after ClearTiles, which resets it to 0. The count below rounds up: 10 cells at size 4 give
  // 9 / 4 + 1 = 3 columns, the last 2 cells wide.
  m_TileSize = tileSize;
  // A size that does not divide the grid leaves a narrower last column and row.
  m_TileCount = (GridSize - 1) / tileSize + 1;
  // A tile's id is also its index in m_Tiles, which GetTile relies on.
  for (int id = 0; id < m_TileCount.x * m_TileCount.y; ++id)
    m_Tiles.push_back(std::make_unique<WorldTile>(id, m_Observer));
}

void World::ClearTiles() {
  for (const auto& tile : m_Tiles) tile->Clear();
  m_Tiles.clear();
  m_TileSize = 0;
}

// With size 4 and 3 columns, cell (9, 5) lies in tile 9 / 4 + 5 / 4 * 3 = 5. Off the grid or
// without tiles the result is -1.
int World::GetTileId(int64_t objId) const {
  const Vector2Int cell = CellIdToPos(objId);
  if (m_TileSize < 1 || !CheckGridPos(cell)) return -1;
  return cell.x / m_TileSize + cell.y / m_TileSize * m_TileCount.x;
}

Ptr<WorldTile> World::GetTile(int tileId) const {
  if (HasTile(tileId)) return m_Tiles[tileId].get();
  Log::Error("Invalid tile id of {0}", tileId);
  return nullptr;
}

// Passes a -1 on, so a cell without a tile is logged as an error.
Ptr<WorldTile> World::GetTile(Vector2Int cell) const { return GetTile(GetTileId(PosToCellId(cell))); }

Ptr<WorldTile> World::GetTile(int64_t cellId) const {
  const int tileId = GetTileId(cellId);
  return tileId < 0 ? nullptr : GetTile(tileId);
}

void World::OverlapTiles(const RectInt& rect, std::set<int>& tiles) const {
  tiles.clear();
  if (m_TileSize < 1) return;
  // With size 4, x from 3 to 8 covers columns 0 to 2. A rectangle wholly past the far edge leaves
  // first above last, and so no tiles.
  const Vector2Int first = glm::max(rect.Min() / m_TileSize, Vector2Int(0));
  const Vector2Int last = glm::min(rect.Max() / m_TileSize, m_TileCount - 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) tiles.insert(x + y * m_TileCount.x);
  }
}

// Objects on cells

void World::RefreshCity(const ClientCorePbAoiCity& record) {
  // Without a tile the record is dropped whole, its manor cell included.
  const auto tile = GetTile(record.AoiId);
  if (!tile) return;
  AddManorCell(record.OwnerId, record.LeagueId, record.AoiId);
  tile->AddPlayerCity(record);
}

void World::RefreshMonsters(const ClientCorePbAoiMonster& record) {
  const auto tile = GetTile(record.AoiId);
  if (!tile) return;
  tile->AddMonster(record);
  AddManorCell(record.OwnerId, record.LeagueId, record.AoiId);
}

void World::RefreshResources(const ClientCorePbAoiResource& record) {
  const auto tile = GetTile(record.AoiId);
  if (!tile) return;
  tile->AddResource(record);
  AddManorCell(record.OwnerId, record.LeagueId, record.AoiId);
}

void World::removeCells(int64_t aoiId) {
  if (!GetTile(aoiId)) return;
  RemoveOBJ(aoiId);
  RemoveManorCell(aoiId);
}

void World::RemoveOBJ(int64_t aoiId) {
  if (const auto tile = GetTile(aoiId)) tile->RemoveObj(aoiId);
}

// Looks in the tiles alone; NPC and king cities have their own lookups.
Ref<WorldObject> World::GetObj(int64_t id) const {
  const auto tile = GetTile(id);
  return tile ? tile->GetObj(id) : nullptr;
}

void World::AoiShieldUpdate(int64_t aoiId, bool inBirthShield, bool inWarShield, int64_t expirationTime) {
  const auto obj = GetObj(aoiId);
  if (!obj) return;
  const auto city = obj->GetComponent<McPlayerCity>();
  if (!city) return;
  city->ShieldExpirationTime = expirationTime;
  city->InWarShield = inWarShield;
  city->InBirthShield = inBirthShield;
  EAAoiShieldUpdate::Fire(aoiId);
}

// Asks only the tile for an object. A cell without a tile counts as blocked.
bool World::CanMoveCity(Vector2Int cell) const {
  const auto tile = GetTile(cell);
  return tile && !tile->GetObj(PosToCellId(cell));
}

void World::AoiFinish() {
  // Fires on the first call alone, until OnInit or OnClear resets the flag.
  if (!std::exchange(m_IsAoiInitFinish, true)) EAAoiInitFinish::Fire();
}

// Unlike removeCells, this asks for no tile first, so the manor loses the cell even while there
// are no tiles.
void World::OnEvtMoveOutCity(int64_t cellId) {
  RemoveOBJ(cellId);
  RemoveManorCell(cellId);
}

// NPC and king cities

void World::OnEvtCityListUpdate() {
  ClearNpcCities();
  for (const auto& city : WorldNpcCityModel::Citys()) {
    if (city.IsInvisible()) continue;
    const auto obj = ReferencePool::Acquire<WorldObject>();
    // The key comes from the city's cell, not its table id. If the row is missing or the cell is
    // already taken, the object goes back to the pool and the earlier city stays.
    if (obj->SetNpcCity(city.Id) && m_NpcCities.emplace(obj->Id, obj).second) {
      EAAddNpcCity::Fire(obj->Id);
    } else {
      ReferencePool::Release(obj);
    }
  }
}

Ref<WorldObject> World::GetNpcCity(int64_t id) const { return ValueOr(m_NpcCities, id); }

void World::ClearNpcCities() {
  // The exchange empties the map before the first event, so a lookup made meanwhile finds no city
  // that is about to be released.
  for (const auto& [id, obj] : std::exchange(m_NpcCities, {})) {
    EARemoveNpcCity::Fire(id);
    ReferencePool::Release(obj);
  }
}

void World::InitKingCity() {
  ClearKingCities();
  for (const DRKingcity& row : TableMgr::Rows<DRKingcity>()) {
    const auto obj = ReferencePool::Acquire<WorldObject>();
    if (obj->SetKingCity(&row) && m_KingCities.emplace(obj->Id, obj).second) {
      EAAddKingCity::Fire(obj->Id);
    } else {
      ReferencePool::Release(obj);
    }
  }
}

Ref<WorldObject> World::GetKingCity(int64_t id) const { return ValueOr(m_KingCities, id); }

void World::ClearKingCities() {
  for (const auto& [id, obj] : std::exchange(m_KingCities, {})) {
    EARemoveKingCity::Fire(id);
    ReferencePool::Release(obj);
  }
}

}  // namespace velmora::Model

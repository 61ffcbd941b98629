/*
 * Turns a pooled entity into one kind of map object: player city, monster, resource point, NPC
 * city or king city. Each setter wipes what was there, fixes id and cell, then adds a display and
 * the component for its kind. Reported objects take their cell from the record's id, while table
 * cities take their id from the cell. A false result means the object has not been filled and
 * should not be placed.
 */
#include "core/world/model/WorldObject.h"

#include "core/world/model/World.h"
#include "data/TableMgr.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRNpccity.h"
#include "data/rows/DRResearchgroup.h"

namespace velmora {

bool WorldObject::SetPlayerCity(const ClientCorePbAoiCity& record) {
  Restart(record.AoiId);
  const auto level = TableMgr::GetDataRow<DRResearchgroup>(record.CityLevel);
  // A level without a row yields an empty model name, and the city is still set up.
  AddDisplay(level ? level->SlgPlayerCityModel : "");

  const auto city = AddComponent<McPlayerCity>();
  city->OwnerId = record.OwnerId;
  city->PlayerName = record.CityName;
  city->LeagueName = record.LeagueName;
  city->LeagueIcon = record.LeagueIcon;
  city->Level = record.CityLevel;
  city->InBirthShield = record.InBirthShield;
  city->InWarShield = record.InWarShield;
  city->ShieldExpirationTime = record.ExpirationTime;
  city->IsOnFire = record.IsOnFire;

  // Fired once all fields are filled, so that listeners which look the city up find the new
  // values.
  Model::World::EAAoiDisplayUpdate::Fire(Id);
  Model::World::EAAoiShieldUpdate::Fire(Id);
  Model::World::EARefleshPlayerCity::Fire(Id);
  Model::World::EAAoiCityFireUpdate::Fire(Id);
  return true;
}

bool WorldObject::SetMonster(const ClientCorePbAoiMonster& record) {
  Restart(record.AoiId);
  const auto row = TableMgr::GetDataRow<DRMonsterslg>(record.TableId);
  // On failure the object keeps its new id and cell but has been given no display or monster.
  if (!row) return false;
  AddDisplay(row->ArtResources, record.TableId);
  AddComponent<McMonster>()->Data = row;
  return true;
}

bool WorldObject::SetResource(const ClientCorePbAoiResource& record) {
  Restart(record.AoiId);
  const auto row = TableMgr::GetDataRow<DRCollectionyard>(record.TableId);
  if (!row) return false;
  AddDisplay(row->ArtResources, record.TableId);
  AddComponent<McResource>()->Data = row;
  return true;
}

bool WorldObject::SetNpcCity(int id) {
  Clear();
  const auto row = TableMgr::GetDataRow<DRNpccity>(id);
  if (!row) return false;
  MoveTo({row->Longitude, row->Latitude});
  AddDisplay(row->Picture);
  const auto city = AddComponent<McNpcCity>();
  // This is the table id; the object's own Id is the cell id set by MoveTo.
  city->Id = id;
  city->Data = row;
  return true;
}

bool WorldObject::SetKingCity(Ptr<const DRKingcity> row) {
  // Checked before Clear, so a null row leaves the object as it was.
  if (!row) return false;
  Clear();
  MoveTo({row->KingCityPoxx, row->KingCityPoxy});
  AddDisplay(row->KingCityModel);
  const auto city = AddComponent<McKingCity>();
  city->Id = row->Id;
  city->Data = row;
  return true;
}

void WorldObject::MoveTo(Vector2Int cell) {
  Id = WorldGrid::PosToCellId(cell);
  Pos = cell;
}

void WorldObject::Clear() {
  Pos = {0, 0};
  ModelEntity::Clear();
}

void WorldObject::Restart(int64_t cellId) {
  // Clear resets Pos, so the new cell has to be set after it.
  Clear();
  Id = cellId;
  Pos = WorldGrid::CellIdToPos(cellId);
}

void WorldObject::AddDisplay(const std::string& resName, int tableId) {
  const auto display = AddComponent<McDisplay>();
  display->ResName = resName;
  display->TableId = tableId;
}

}  // namespace velmora

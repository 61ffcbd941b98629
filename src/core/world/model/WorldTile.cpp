/*
 * Keeps the objects of one tile by id and tells the observer about each change. Server records
 * come in through the Add methods, which either keep the present object or go through Replace,
 * where a pooled object is filled and put on the tile. Removed objects go back to the same pool.
 */
#include "core/world/model/WorldTile.h"

#include "base/Containers.h"
#include "core/framework/ReferencePool.h"
#include "core/world/model/World.h"

namespace velmora {

Ref<WorldObject> WorldTile::GetObj(int64_t id) const { return ValueOr(m_Objs, id); }

void WorldTile::AddObj(const Ref<WorldObject>& obj) {
  RemoveObj(obj->Id);
  m_Objs[obj->Id] = obj;
  if (m_Observer) m_Observer->AddObj(TileId, obj->Id);
}

// The observer hears of it once the object is off the tile but before the pool takes it back.
void WorldTile::RemoveObj(int64_t id) {
  const auto obj = GetObj(id);
  if (!obj) return;
  m_Objs.erase(id);
  if (m_Observer) m_Observer->RemoveObj(TileId, id);
  ReferencePool::Release(obj);
}

template <class Kind>
bool WorldTile::KeepIfSameRow(int64_t id, int tableId) {
  const auto obj = GetObj(id);
  if (!obj || !obj->GetComponent<Kind>() || obj->GetComponent<McDisplay>()->TableId != tableId) return false;
  Model::World::EAObjRefilled::Fire(id);
  return true;
}

// The observer hears of a removal and an addition, so the cell gets a new view.
template <class Record>
void WorldTile::Replace(const Record& record, bool (WorldObject::*fill)(const Record&)) {
  // The old object goes before the new one is filled, so a record whose fill fails leaves the cell
  // empty.
  RemoveObj(record.AoiId);
  const auto obj = ReferencePool::Acquire<WorldObject>();
  if (((*obj).*fill)(record)) {
    AddObj(obj);
  } else {
    ReferencePool::Release(obj);
  }
}

void WorldTile::AddPlayerCity(const ClientCorePbAoiCity& record) {
  if (const auto obj = GetObj(record.AoiId); obj && obj->GetComponent<McPlayerCity>()) {
    obj->SetPlayerCity(record);
  } else {
    Replace(record, &WorldObject::SetPlayerCity);
  }
}

void WorldTile::AddMonster(const ClientCorePbAoiMonster& record) {
  if (!KeepIfSameRow<McMonster>(record.AoiId, record.TableId)) Replace(record, &WorldObject::SetMonster);
}

void WorldTile::AddResource(const ClientCorePbAoiResource& record) {
  if (!KeepIfSameRow<McResource>(record.AoiId, record.TableId)) Replace(record, &WorldObject::SetResource);
}

void WorldTile::ClearObjs() {
  while (!m_Objs.empty()) RemoveObj(m_Objs.front().first);
}

void WorldTile::Clear() {
  // Must come first, as the removals are announced with the observer and TileId that are reset
  // below.
  ClearObjs();
  m_Observer = nullptr;
  TileId = -1;
}

}  // namespace velmora

// The fleets of Model::World.

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/ReferencePool.h"
#include "core/world/model/McArmy.h"
#include "core/world/model/World.h"
#include "data/IdUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRSubship.h"

namespace velmora::Model {

Ref<ModelEntity> World::GetArmy(int64_t id, bool logError) const {
  const auto army = ValueOr(m_Armies, id);
  if (!army && logError) Log::Error("Can not find army of id {0}!", id);
  return army;
}

// Any fleet with this id is removed first, with its event, so references to its component must not
// be kept across this call. The entity is in m_Armies before the caller fills the returned
// component.
McArmy& World::NewArmy(int64_t marchId, int shipId) {
  RemoveArmy(marchId, false);
  const auto entity = ReferencePool::Acquire<ModelEntity>();
  entity->Init(marchId);
  m_Armies[marchId] = entity;
  entity->AddComponent<McDisplay>()->ResName = GetShipDisplayRes(shipId);
  return *entity->AddComponent<McArmy>();
}

void World::AddArmy(const ClientCoreAoiArmyObj& record, bool isSubscribe) {
  const int64_t id = record.MarchArmyId;
  // Other kinds of id are ignored here; simulated monster charges come in through SetClientCharge.
  if (!IdUtil::IsType(id, EIdType::ItUserMarch) && !IdUtil::IsType(id, EIdType::ItLegion)) return;
  if (const auto known = GetArmy(id, false)) {
    // Update decides whether an event is due. For a known fleet isSubscribe has no effect; it
    // counts when the fleet is new.
    if (known->GetComponent<McArmy>()->Update(record)) EAArmyAoiUpdate::Fire(id);
  } else {
    NewArmy(id, record.ArtID).Set(record, isSubscribe);
    EAAddArmy::Fire(id);
  }
}

void World::RemoveArmy(int64_t id, bool isSubscribe) {
  const auto army = GetArmy(id, false);
  if (!army) return;
  // The entity stays in m_Armies, and no removal event is fired here.
  if (isSubscribe) {
    army->GetComponent<McArmy>()->UnSubscribe();
    return;
  }
  EARemoveArmy::Fire(id);
  ReferencePool::Release(army);
  m_Armies.erase(id);
}

void World::SetClientCharge(int64_t armyId, Vector2Int cityPos, int64_t startTime, int64_t endTime, int drModelId,
                            int monsterX, int monsterY) {
  const auto known = GetArmy(armyId, false);
  // NewArmy would replace a known fleet, so it runs only when the lookup has failed.
  McArmy& army = known ? *known->GetComponent<McArmy>() : NewArmy(armyId, drModelId);
  army.SetClientCharge(armyId, cityPos, {monsterX, monsterY}, startTime, endTime);
  if (known) EAArmyAoiUpdate::Fire(armyId);
}

void World::ClearArmies() {
  for (const auto& [id, army] : std::exchange(m_Armies, {})) {
    EARemoveArmy::Fire(id);
    ReferencePool::Release(army);
  }
}

std::string World::GetShipDisplayRes(int shipId) {
  // An id of 0 or less skips the table, and like an id without a row it gets the default look.
  const auto ship = shipId > 0 ? TableMgr::FindDataRow<DRSubship>(shipId) : nullptr;
  return ship ? ship->WorldLook : "ship_01";
}

// Pirates are sailed by the client alone: no server will ever take them off the map, so they leave it here. Ending
// only their subscription would leave a beaten ship at the harbour until the next login.
void World::OnMonsterRetreat(int64_t startTicks, const std::vector<int>& monsterIds) {
  for (const int monsterId : monsterIds) {
    const int64_t armyId = IdUtil::GenID(0, EIdType::ItMonsterCharge, monsterId);
    const auto army = GetArmy(armyId, false);
    // The start time tells one charge from another: the id is built from the monster id, so a
    // later charge of the same monster has the same id. If its start differs from startTicks, it
    // stays.
    if (army && army->GetComponent<McArmy>()->StartTime == startTicks) RemoveArmy(armyId, false);
  }
}

void World::OnBattleEffectClose(int64_t armyId) {
  // Fleets with other kinds of id stay on the map after their battle effect.
  if (IdUtil::IsType(armyId, EIdType::ItMonsterCharge)) RemoveArmy(armyId, false);
}

void World::OnEvtRemoveCruiseLiner(const EARemoveCruiseLiner& event) { RemoveArmy(event.Id, true); }

}  // namespace velmora::Model

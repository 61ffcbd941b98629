// The manors of Model::World.

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/ReferencePool.h"
#include "core/world/model/McManor.h"
#include "core/world/model/World.h"

namespace velmora::Model {

// Returns true if the cell now belongs to an owner, false if it was given up.
bool World::AddManorCell(int64_t ownerId, int64_t leagueId, int64_t aoiId) {
  // The server has two ways of saying "nobody". A cell that has lost its owner leaves the old manor too.
  if (ownerId == 0 || ownerId == -1) {
    RemoveManorCell(aoiId);
    return false;
  }
  McManor& manor = ManorOf(ownerId);
  manor.OwnerId = ownerId;
  manor.LeagueId = leagueId;
  ClaimManorCell(ownerId, aoiId);
  EAManorChange::Fire(ownerId);
  return true;
}

void World::RemoveManorCell(int64_t aoiId) {
  const auto owner = m_AoiIdManorOwners.find(aoiId);
  if (owner == m_AoiIdManorOwners.end()) return;
  // Copied because the iterator is invalid once the entry is erased below.
  const int64_t ownerId = owner->second;
  const auto manor = GetManor(ownerId, false);
  if (!manor || !manor->RemoveCell(CellIdToPos(aoiId))) return;
  m_AoiIdManorOwners.erase(owner);

  // A manor lives here as long as it has cells. Losing the last one releases it and fires
  // EAManorRemove in place of EAManorChange.
  if (manor->GetCellCount() > 0) {
    EAManorChange::Fire(ownerId);
  } else {
    ReferencePool::Release(m_Manors.at(ownerId));
    m_Manors.erase(ownerId);
    EAManorRemove::Fire(ownerId);
  }
}

// Replaces the whole set of cells and fires one change for the owner, however many cells are
// listed. The league is left as it was.
void World::SetManor(int64_t ownerId, const std::vector<int64_t>& cellIds) {
  ManorOf(ownerId).ClearCells();
  for (const int64_t cellId : cellIds) ClaimManorCell(ownerId, cellId);
  EAManorChange::Fire(ownerId);
}

Ptr<McManor> World::GetManor(int64_t ownerId, bool logError) const {
  if (const auto entity = ValueOr(m_Manors, ownerId)) return entity->GetComponent<McManor>();
  if (logError) Log::Error("Can not find manor of id {0}!", ownerId);
  return nullptr;
}

void World::ClearManors() {
  for (const auto& [ownerId, entity] : std::exchange(m_Manors, {})) {
    EAManorRemove::Fire(ownerId);
    ReferencePool::Release(entity);
  }
  // The index must go with the manors, or cells would still name owners that no longer have one.
  m_AoiIdManorOwners.clear();
}

Ref<ModelEntity> World::AddManor(int64_t ownerId) {
  const auto entity = ReferencePool::Acquire<ModelEntity>();
  entity->Init(ownerId);
  entity->AddComponent<McManor>();
  m_Manors[ownerId] = entity;
  return entity;
}

// Creates the manor on first use, so the lookup below finds it and can be dereferenced.
McManor& World::ManorOf(int64_t ownerId) {
  if (!m_Manors.contains(ownerId)) AddManor(ownerId);
  return *GetManor(ownerId, true);
}

void World::ClaimManorCell(int64_t ownerId, int64_t aoiId) {
  // An unclaimed cell falls back to ownerId and skips the removal. If owner 7 holds the cell and 9
  // claims it, it first leaves 7, whose manor may end with it; otherwise both would hold the cell.
  if (ValueOr(m_AoiIdManorOwners, aoiId, ownerId) != ownerId) RemoveManorCell(aoiId);
  ManorOf(ownerId).AddCell(CellIdToPos(aoiId));
  m_AoiIdManorOwners[aoiId] = ownerId;
}

}  // namespace velmora::Model

// The suspended run's file and the stage reports that tell the server how far a run has come.
#include "pve/screens/battle/PveBattleSave.h"

#include "dungeon/run/Pve.h"
#include "dungeon/save/SaveFile.h"
#include "models/ModelManager.h"
#include "models/pve/PveModel.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/battle/PveBattleTutorial.h"
#include "pve/screens/battle/PveClient.h"

namespace velmora {

PveBattleSave::PveBattleSave(Stage stage) : m_Stage(std::move(stage)) {}

bool PveBattleSave::HasRun() const { return m_Stage.run && m_Stage.run->pveData; }

// A file that cannot be written leaves the old one, the journal and the city's marks as they were; the save file
// tells the player once.
bool PveBattleSave::SavePveBattleDataBySerialize() {
  if (!HasRun()) return false;
  if (!pve::SaveFile::Write(*m_Stage.run, PveModel::SavePath())) return false;
  SendStageToServer();
  ModelManager::Get<PveModel>().RunSuspended(m_Stage.run->pveData->instanceZoneId);
  return true;
}

void PveBattleSave::SendStageToServer() {
  if (!m_Stage.client) return;
  // In a dark room this is the room's data, whose id the server is told.
  const pve::PveData& data = *m_Stage.run->pveData;
  PveModel::NcPveStage(data.instanceZoneId, std::exchange(m_Stage.client->PveEventRecords, {}), data.currentRow);
}

bool PveBattleSave::SuspendAndLeave() {
  if (!m_Stage.hasBoard || !SavePveBattleDataBySerialize()) return false;
  EATemporarilyInInstanceSelect::Fire();
  m_Stage.close();
  return true;
}

Ref<pve::Pve> PveBattleSave::ReadSuspended() { return pve::SaveFile::Read(PveModel::SavePath()).run; }

// Rows 3, 8, 13... and wooden placards; never in a daily or the guided dungeon, whose runs are not kept.
void PveBattleSave::SerializePveDataByWoodenPlacard() {
  const int dungeon = ModelManager::Get<PveModel>().UserPveInstanceId;
  if (PveModel::IsInstanceType(dungeon, pve::PveInstanceModeType::Daily) ||
      dungeon == PveBattleTutorial::kGuidedDungeonId) {
    return;
  }
  (void)SavePveBattleDataBySerialize();
}

}  // namespace velmora

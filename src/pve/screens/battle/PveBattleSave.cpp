// The suspended run's file and the stage reports that tell the server how far a run has come.
#include "dungeon/save/SaveFile.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Pve.h"
#include "models/ModelManager.h"
#include "models/city/BuildingEntryEvents.h"
#include "models/pve/PveModel.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "pve/screens/battle/PveClient.h"
#include "ui/UIExtension.h"

namespace velmora {

// A file that cannot be written leaves the old one, the journal and the city's marks as they were; the save file
// tells the player once.
bool PveBattleFormController::SavePveBattleDataBySerialize() {
  if (!HasRun()) return false;
  if (!pve::SaveFile::Write(*pve, PveModel::SavePath())) return false;
  SendStageToServer();
  ModelManager::Get<PveModel>().LeaveInstanceId = pveData().instanceZoneId;
  EARefreshBuildingEntryState::Fire();
  return true;
}

void PveBattleFormController::SendStageToServer() {
  if (!m_PveClient) return;
  // In a dark room this is the room's data, whose id the server is told.
  const pve::PveData& data = pveData();
  PveModel::NcPveStage(data.instanceZoneId, std::exchange(m_PveClient->PveEventRecords, {}), data.currentRow);
}

bool PveBattleFormController::SerializePveData(bool isTemporarily) {
  if (!isTemporarily) {
    if (!m_HasBoard || !SavePveBattleDataBySerialize()) return false;
    EATemporarilyInInstanceSelect::Fire();
    Close();
    return true;
  }
  pve::SaveFile::Loaded saved = pve::SaveFile::Read(PveModel::SavePath());
  if (!saved.run) return false;
  pve = saved.run;
  m_PveClient = MakeRef<PveClient>();
  m_PveClient->SetController(*this);
  pve->RestoreEntityPve(*m_PveClient, pve->pveSeed);
  pve->FireEvent(pve::StartRowClientEvent{.param = {.newRoom = true, .restore = true}});
  return true;
}

// Rows 3, 8, 13... and wooden placards; never in a daily or the guided dungeon, whose runs are not kept.
void PveBattleFormController::SerializePveDataByWoodenPlacard() {
  const int dungeon = ModelManager::Get<PveModel>().UserPveInstanceId;
  if (PveModel::IsInstanceType(dungeon, pve::PveInstanceModeType::Daily) || dungeon == kGuidedDungeonId) return;
  (void)SavePveBattleDataBySerialize();
}

void PveBattleFormController::OnSerializePveData(const EATemporarilyPart& e) { SerializePveData(e.IsTemporarily); }

}  // namespace velmora

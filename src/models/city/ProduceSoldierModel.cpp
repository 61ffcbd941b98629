/*
 * Keeps the trainings in a map by soldier type, which the snapshot fills through InitData and the
 * training messages then update. Those messages name a soldier id, not a type, so RecordFor goes
 * through the soldier's table row to its type and from there to the record. No handler adds a
 * record, so InitData must have run first; a message without a match is logged and changes no
 * training. The requests leave the records as they are until the server's messages arrive.
 */
#include "models/city/ProduceSoldierModel.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRSoldier.h"
#include "game/ErrorCodeManager.h"
#include "messages/Soldier.h"
#include "models/RequestLayer.h"
#include "models/ServerTime.h"

namespace velmora {

using ProduceSoldier = ProduceSoldierModel::ProduceSoldier;

// Assigns a whole new record, so BeginTime, which is not listed, falls back to 0. The total is
// clamped before the cast, since a count of seconds beyond 32 bits would not survive the
// narrowing.
void ProduceSoldier::Set(const Msg::PbProduceSoldier& training) {
  *this = {.SoldierType = training.SoldierType,
           .TableId = training.TableId,
           .SoldierNum = training.SoldierNum,
           .EndTime = training.ProduceEndTime,
           .TotalSecond = static_cast<int>(
               std::clamp<int64_t>(ClientCoreTimeHelper::ToSeconds(training.TotalTime), INT32_MIN, INT32_MAX))};
}

int ProduceSoldier::RemainSecond() const { return SecondsUntil(EndTime); }

void ProduceSoldierModel::InitData(const std::vector<Msg::PbProduceSoldier>& produceSoldiers) {
  m_ProduceSoldiers.clear();
  // Indexing creates the record; if a type is listed twice, the later entry wins.
  for (const Msg::PbProduceSoldier& training : produceSoldiers) m_ProduceSoldiers[training.SoldierType].Set(training);
  EARefreshProduceSoldiers::Fire();
}

bool ProduceSoldierModel::IsProduce() const { return static_cast<bool>(GetCurProduceInfo()); }

Ptr<const ProduceSoldier> ProduceSoldierModel::GetCurProduceInfo() const {
  const auto running = FindIf(m_ProduceSoldiers, [](const auto& entry) { return entry.second.IsProduce(); });
  return running ? &running->second : nullptr;
}

// Looks up without creating, unlike InitData, so a type that the snapshot left out gives null and
// an error in the log.
Ptr<ProduceSoldier> ProduceSoldierModel::GetProduceSoldier(Msg::ESoldierType type) {
  const auto record = FindValue(m_ProduceSoldiers, type);
  if (!record) Log::Error("GetProduceSoldier == null eSoldierType = {0}.", type);
  return record;
}

Ptr<ProduceSoldier> ProduceSoldierModel::GetProduceSoldierBySodierId(int soldierId) {
  if (const auto row = TableMgr::GetDataRow<DRSoldier>(soldierId))
    return GetProduceSoldier(Msg::ESoldierType{row->Type});
  Log::Error("dRSoldier == null iSoldierId = {0}.", soldierId);
  return nullptr;
}

// Finds the record a training message is about. The lookup has already logged which id or type
// failed; the line here adds which message brought it.
template <class Message>
Ptr<ProduceSoldier> ProduceSoldierModel::RecordFor(const Message& message) {
  const auto record = GetProduceSoldierBySodierId(message.TableID);
  if (!record)
    Log::Error("{0} GetProduceSoldierBySodierId == null msg.TableID = {1}.", message.Class().Name(), message.TableID);
  return record;
}

void ProduceSoldierModel::On(const Msg::NsTrainingBegin& message) {
  const auto record = RecordFor(message);
  if (!record) return;
  record->TableId = message.TableID;
  record->SoldierNum = message.Num;
  record->BeginTime = message.BeginTime;
  record->EndTime = message.EndTime;
  // The full length of the training, not what is left of it; RemainSecond works that out from
  // EndTime.
  record->TotalSecond = ClientCoreTimeHelper::ToSeconds(message.EndTime - message.BeginTime);
  EARefreshProduceSoldiers::Fire(record->SoldierType);
}

void ProduceSoldierModel::On(const Msg::NsTrainingComplete& message) {
  // Comes before the lookup, so the player sees it even when no record matches.
  ErrorCodeManager::ShowLocalizedMessage("RapidMakeSoldiers_01");
  const auto record = RecordFor(message);
  if (!record) return;
  // Sets SoldierNum to 0, which makes IsProduce false, but keeps SoldierType, which the event
  // below still needs.
  record->ResetState();
  EARefreshProduceSoldiers::Fire(record->SoldierType);
  WorldEvents::EASpeedUpRefreDownTime::Fire();
}

void ProduceSoldierModel::On(const Msg::NsTrainingSpeedUp& message) {
  const auto record = RecordFor(message);
  if (!record) return;
  // All levels of a type share one record: ids 101 and 102 both lead to type 1. Without this test
  // a message about one level would move the times of a training of another.
  if (record->TableId != message.TableID) {
    Log::Error(
        "NsTrainingSpeedUp produceSoldier.TableId != msg.TableID  msg.TableID = {0} produceSoldier.TableId = {1}.",
        message.TableID, record->TableId);
    return;
  }
  record->BeginTime = message.BeginTime;
  record->EndTime = message.EndTime;
  EARefreshProduceSoldiers::Fire(record->SoldierType);
  WorldEvents::EASpeedUpRefreDownTime::Fire();
}

void ProduceSoldierModel::On(const Msg::NsTrainingCancel& message) {
  const auto record = RecordFor(message);
  if (!record) return;
  record->ResetState();
  EARefreshProduceSoldiers::Fire(record->SoldierType);
}

void ProduceSoldierModel::NcCancelProcudeSoldier(Msg::ESoldierType type) {
  SendRequest(Msg::NcCancelProcudeSoldier({.Type = type}));
}

void ProduceSoldierModel::NcProduceSoldier(Msg::ESoldierType type, int32_t num, int32_t tableId) {
  SendRequest(Msg::NcProduceSoldier({.Type = type, .Num = num, .TableId = tableId}));
}

void ProduceSoldierModel::NcProduceSoldierImmediately(int32_t tableId, int32_t num) {
  SendRequest(Msg::NcProduceSoldierImmediately({.TableId = tableId, .Num = num}));
}

void ProduceSoldierModel::NcAccelerateProduceSoldierImmediately(Msg::ESoldierType currentType) {
  SendRequest(Msg::NcAccelerateProduceSoldierImmediately({.CurrentType = currentType}));
}

}  // namespace velmora

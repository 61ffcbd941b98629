/*
 * Holds the warnings about other players' armies, keyed by army id, and tells the screens when
 * they may have changed. The queue is requested when UserInfo fires EAInit; that answer and later
 * single reports pass through ToWarning and AddInvItem, while removed and recalled armies lose
 * their entry. Handlers that touch the queue finish with OnModelUpdate, which fires two events. A
 * detail report is not stored but goes straight out as EAItemDetail.
 */
#include "models/world/InvestigationReportModel.h"

#include "base/Containers.h"
#include "core/world/model/World.h"
#include "game/world/CoreRecords.h"
#include "messages/Area.h"
#include "messages/Investigation.h"
#include "messages/March.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/player/UserInfo.h"

namespace velmora {
namespace {

InvItemReportData ToWarning(const Msg::PbInvestigationItemReport& record) {
  return {record.ArmyId, record.LegionId, record.ActionType, record.UserName, record.StartTime, record.EndTime};
}

}  // namespace

InvItemDetailReportData::InvItemDetailReportData(const Msg::PbInvestigationItemDetailReport& record)
    : ArmyId(record.ArmyId),
      LegionId(record.LegionId),
      LeagueName(record.LeagueName),
      LeagueShortName(record.LeagueShortName),
      UserIcon(record.UserIcon),
      AdmiralLevel(record.AdmiralLevel),
      ArmyLevel(record.ArmyLevel),
      StartPos(ToCore(record.StartPos.OrDefault())),
      HeroQueue(record.HeroQueue) {
  for (const Msg::PbSoldier& soldier : record.SoliderQueue) SoliderQueue.push_back({soldier.TableId, soldier.Health});
  // Zeros are taken out, so {101, 0, 103} becomes {101, 103} and an index no longer tells the
  // original place.
  std::erase(HeroQueue, 0);
}

void InvestigationReportModel::OnInit() {
  ServerModel::OnInit();
  WhileAlive().Subscribe<UserInfo::EAInit>(this, &InvestigationReportModel::AllReady);
  // Updates the screens for any removed army, whether or not it had a warning.
  WhileAlive().Subscribe<Model::World::EARemoveArmy>(this, [this](const Model::World::EARemoveArmy& event) {
    RemoveInvItem(event.ArmyId);
    OnModelUpdate();
  });
}

void InvestigationReportModel::AllReady() { SendRequest(Msg::NcInvestigationReportMessage()); }

Ptr<const InvItemReportData> InvestigationReportModel::GetInvQueue(int64_t armyId) const {
  return FindValue(m_InvQueue, armyId);
}

// Gives the id of the first warning that passes the test, or 0 for none.
int64_t InvestigationReportModel::InvReportFind(const Warnings& warnings,
                                                const std::function<bool(int64_t, const InvItemReportData&)>& test) {
  for (const auto& [armyId, warning] : warnings) {
    if (test(armyId, warning)) return armyId;
  }
  return 0;
}

void InvestigationReportModel::AddInvItem(const InvItemReportData& warning) {
  // The player's own marches are left out by name, so UserInfo must be filled before reports come
  // in. A second report on an army replaces the first.
  if (warning.UserName != ModelManager::Get<UserInfo>().UserName) m_InvQueue[warning.ArmyId] = warning;
}

// Fires no event; that is left to the caller.
void InvestigationReportModel::AddInvItemQueue(const std::vector<InvItemReportData>& warnings) {
  for (const InvItemReportData& warning : warnings) AddInvItem(warning);
}

void InvestigationReportModel::OnModelUpdate() {
  EAIncomingMarchWarning::Fire();
  UpdateModel::Fire();
}

void InvestigationReportModel::On(const Msg::NsInvestigationReportMessage& message) {
  // Adds to the queue without clearing it, so warnings that the message does not name stay.
  for (const Msg::PbInvestigationItemReport& record : message.InvReportQueue) AddInvItem(ToWarning(record));
  OnModelUpdate();
}

void InvestigationReportModel::On(const Msg::NsInvestigationItemReport& message) {
  if (!message.InvReport) return;
  AddInvItem(ToWarning(*message.InvReport));
  EAInvestigationReportUpdate::Fire();
  OnModelUpdate();
}

void InvestigationReportModel::On(const Msg::NsInvestigationItemDetailReport& message) {
  if (!message.InvReport) return;
  EAInvestigationReportClose::Fire();
  EAItemDetail::FireNow(InvItemDetailReportData(*message.InvReport));
}

void InvestigationReportModel::On(const Msg::NsArmysInfo& message) {
  // Nothing is added in this method, so an equal size afterwards means that nothing was removed,
  // and the screens are left alone.
  const size_t countBefore = m_InvQueue.size();
  RemoveInvItemQueue(message.RemoveArmys);
  for (const Msg::PbAoiArmyObj& army : message.ReCallArmys) RemoveInvItem(army.MarchArmyId);
  if (m_InvQueue.size() != countBefore) OnModelUpdate();
}

void InvestigationReportModel::On(const Msg::NsMarchSpeedUp& message) {
  const auto warning = FindValue(m_InvQueue, message.MarchId);
  if (!warning) return;
  // Writes into the stored entry itself; the start time stays.
  warning->EndTime = message.EndTime;
  OnModelUpdate();
}

void InvestigationReportModel::NcSingleInvestigationReportMessage(int64_t armyId, int64_t legionId) {
  SendRequest(Msg::NcSingleInvestigationReportMessage({.ArmyId = armyId, .LegionId = legionId}));
}

}  // namespace velmora

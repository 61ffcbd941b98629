/*
 * Keeps the learnt row of each talent group and the talent points as the server reports them, and
 * finds the row that comes next. The snapshot fills both and indexes the talent table by group and
 * level; later messages change the learnt rows or the points and then fire an event. Sending a
 * request changes nothing here.
 */
#include "models/admiral/UserTalent.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "data/TableMgr.h"
#include "data/rows/DRTalent.h"
#include "messages/Admiral.h"
#include "messages/Snapshot.h"
#include "models/RequestLayer.h"

namespace velmora {

// Null for a group that the index lacks, which is every group until a snapshot has built it. The
// top is found by counting rows, so levels must run from 1 without a gap: with 5 rows, learnt
// level 3 gives row 4, and level 5 gives row 5 again.
Ptr<const DRTalent> UserTalent::GetNextDRtalent(int talentGroupId) const {
  const auto levels = FindValue(m_DRTalentDic, talentGroupId);
  if (!levels) return nullptr;
  const auto learntId = FindValue(m_TalentDic, talentGroupId);
  if (!learntId) return ValueOr(*levels, 1);

  const auto learnt = TableMgr::FindDataRow<DRTalent>(*learntId);
  if (!learnt) {
    Log::Error("drTalent == null id = {0}.", *learntId);
    return nullptr;
  }
  return ValueOr(*levels, learnt->Level == CountOf(*levels) ? learnt->Level : learnt->Level + 1);
}

void UserTalent::On(const Msg::NsRespondUserInfo& snapshot) {
  if (!snapshot.UserInfo) return;
  // A talent without a row, or a second one of a group, is logged and left out; the rest of the snapshot still counts.
  m_TalentDic.clear();
  for (const int id : snapshot.UserInfo->Talents) {
    const auto row = TableMgr::GetDataRow<DRTalent>(id);
    if (row && !m_TalentDic.emplace(row->Item, id).second) Log::Error("m_TalentDic key {0} duplicated.", row->Item);
  }
  m_iTalentPoint = snapshot.UserInfo->TalentPoint;
  // Before the event, so that a listener can already ask for a next row.
  IndexTable();
  EAInit::Fire();
}

void UserTalent::On(const Msg::NsTalentUpgrade& message) {
  const auto row = TableMgr::GetDataRow<DRTalent>(message.TalentId);
  // Without a row the points stay as they were too, and no event fires.
  if (!row) return;
  m_TalentDic[row->Item] = message.TalentId;
  m_iTalentPoint = message.TalentPoint;
  EATalentUpgrade::Fire();
}

void UserTalent::On(const Msg::NsRsetTalent& message) {
  // The index stays, so the next row of each group is its level 1 again.
  m_TalentDic.clear();
  m_iTalentPoint = message.TalentPoint;
  EAResetTalent::Fire();
}

void UserTalent::On(const Msg::NsTalentPointChange& message) {
  m_iTalentPoint = message.TalentPoint;
  EASyncTalentPoint::Fire();
}

void UserTalent::IndexTable() {
  m_DRTalentDic.clear();
  for (const DRTalent& row : TableMgr::Rows<DRTalent>()) {
    if (!m_DRTalentDic[row.Item].emplace(row.Level, &row).second) {
      Log::Error("DRTalent level {0} talentGroupId {1} duplicated.", row.Level, row.Item);
    }
  }
}

void UserTalent::NcRsetTalent() { SendRequest(Msg::NcRsetTalent()); }

void UserTalent::NcUpgradeTalentToMax(int32_t talentGroupId) {
  SendRequest(Msg::NcUpgradeTalentToMax({.TalentGroupId = talentGroupId}));
}

void UserTalent::NcUpgradeTalent(int32_t talentGroupId) {
  SendRequest(Msg::NcUpgradeTalent({.TalentGroupId = talentGroupId}));
}

}  // namespace velmora

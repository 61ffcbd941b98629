/*
 * Keeps the player's research as the server reports it and sends the requests that change it. A
 * state message goes through ShowUnlockTips, which compares it with what is held, and then through
 * SetData, which replaces that; a queue message goes to RefreshQueue. The request methods leave
 * the fields as they are, so a change shows here when the server's message brings it.
 */
#include "models/research/CollegeTech.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "data/TableMgr.h"
#include "data/rows/DRResearchgroup.h"
#include "data/rows/DRResearchtree.h"
#include "game/ErrorCodeManager.h"
#include "messages/College.h"
#include "models/RequestLayer.h"
#include "models/ServerTime.h"

namespace velmora {
namespace {

// Reads the number after the last comma of the group's list: "301,302,303" gives 303. A missing
// row or an unreadable number is logged and gives 0, which ShowUnlockTips takes as nothing to
// name.
int LastTechOfGroup(int group) {
  const auto row = TableMgr::GetDataRow<DRResearchgroup>(group);
  const auto last = row ? TryParse<int>(Split(row->ResearchContent, ',').back()) : std::nullopt;
  if (!last) Log::Error("Tech Group {0} havn't tech", group);
  return last.value_or(0);
}

// A queue whose time has run out stays in the list until the server sends the next one, but counts
// as idle.
bool IsAtWork(const CollegeTech::TechnologyUpgradeQueue& queue) { return queue.GetRemainedTime() > 0; }

}  // namespace

int CollegeTech::TechnologyUpgradeQueue::GetRemainedTime() const { return SecondsUntil(EndTimeStamp); }

std::string CollegeTech::GetResearchNameById(int techId) {
  const auto row = TableMgr::FindDataRow<DRResearchtree>(techId);
  return row ? row->ResearchName.ToString() : "";
}

void CollegeTech::SetData(const Msg::PbCollegeData& data) {
  CurResearchGroup = data.CurResearchGroup;
  // The old flags are set aside before the map is filled anew, since the loop needs them to tell
  // which rewards are newly taken. Technologies that the message leaves out drop away.
  const auto before = std::exchange(FinishTechState, {});
  std::vector<int> awarded;
  for (const Msg::PbCollegeTechState& tech : data.FinishTechList) {
    // One that was not held before counts as already rewarded, so it is not reported: 301 going
    // from false to true is, 301 first seen as true is not.
    if (tech.HasReceiveReward && !ValueOr(before, tech.TechnologyId, true)) awarded.push_back(tech.TechnologyId);
    FinishTechState[tech.TechnologyId] = tech.HasReceiveReward;
  }
  NewFinishTechList = data.NewFinishTechList;
  EASyncTechnologyState::Fire(std::move(awarded));
}

void CollegeTech::RefreshQueue(const std::vector<Msg::TechnologyInQueue>& techQueue) {
  m_UpgradeQueue.clear();
  for (int i = 0; i < std::min(CountOf(techQueue), kMaxQueueCount); ++i) {
    m_UpgradeQueue.push_back({i, techQueue[i].TechnologyId, techQueue[i].EndTimeStamp, techQueue[i].TotalTime});
  }
  EANsTechnologyInQueue::Fire();
}

void CollegeTech::StageGuidePage(int group, std::span<const int> finished) {
  CurResearchGroup = group;
  FinishTechState.clear();
  for (const int tech : finished) {
    if (tech != 0) FinishTechState[tech] = true;
  }
}

// With group 3 current, 205 is finished because 205 / 100 = 2 lies below it; 301 needs an entry in
// the map, whatever its flag.
bool CollegeTech::IsTechFinished(int techId) const {
  return GetGroupIdByTechId(techId) < CurResearchGroup || FinishTechState.contains(techId);
}

bool CollegeTech::IsTechReceiveReward(int techId) const {
  return GetGroupIdByTechId(techId) < CurResearchGroup || ValueOr(FinishTechState, techId);
}

Ptr<CollegeTech::TechnologyUpgradeQueue> CollegeTech::GetQueue(int queueIndex) {
  // Checked before the loop, which would otherwise add queues for an index past the limit.
  if (queueIndex < 0 || queueIndex >= kMaxQueueCount) return nullptr;
  while (CountOf(m_UpgradeQueue) <= queueIndex) m_UpgradeQueue.push_back({.index = CountOf(m_UpgradeQueue)});
  return &m_UpgradeQueue[queueIndex];
}

int CollegeTech::FindQueueIdByTech(int techId) const {
  const auto found =
      FindIf(m_UpgradeQueue, [&](const auto& queue) { return queue.TechId == techId && IsAtWork(queue); });
  return found ? found->index : -1;
}

// Counts the queues at work and not the entries, so an empty list has an idle queue too: 0 < 1.
bool CollegeTech::HasIdelQueue() const { return std::ranges::count_if(m_UpgradeQueue, IsAtWork) < kMaxQueueCount; }

bool CollegeTech::HasUpgradingQueue() const { return std::ranges::any_of(m_UpgradeQueue, IsAtWork); }

void CollegeTech::TechnologyUpgrade(int techId, bool immediately) {
  SendRequest(Msg::NcTechnologyUpgrade({.TechnologyId = techId, .Immediately = immediately}));
}

void CollegeTech::TechnologyUpgradeCancel(int techId) {
  SendRequest(Msg::NcTechnologyUpgradeCancel({.TechnologyId = techId}));
}

void CollegeTech::ImmediatelyUpgradeTechnology(int techId) const {
  const int queue = FindQueueIdByTech(techId);
  if (queue >= 0) ImmediatelyUpgradeTechnology(techId, queue);
}

void CollegeTech::ImmediatelyUpgradeTechnology(int techId, int queue) {
  SendRequest(Msg::NcImmediatelyUpgradeTechnology({.TechnologyId = techId, .QueueIndex = queue}));
}

void CollegeTech::RequestTechnologyReward(int techId) {
  SendRequest(Msg::NcRequestTechnologyReward({.TechnologyId = techId}));
}

void CollegeTech::RequestReadAllFinishTechnology() { SendRequest(Msg::NcRequestReadAllFinishTechnology()); }

void CollegeTech::QuickUnlockTech(int techId) { SendRequest(Msg::NcQuickUnlockTech({.TechId = techId})); }

void CollegeTech::On(const Msg::NsSyncTechnologyState& message) {
  if (!HasRecord(message, message.CollegeData)) return;
  std::vector<int> unlockTechs;
  for (const Msg::PbCollegeTechState& tech : message.CollegeData->FinishTechList)
    unlockTechs.push_back(tech.TechnologyId);
  // Has to come before SetData, which overwrites the group and the finished list that the message
  // is compared with.
  ShowUnlockTips(unlockTechs, message.CollegeData->CurResearchGroup);
  SetData(*message.CollegeData);
}

void CollegeTech::On(const Msg::NsTechnologyInQueue& message) { RefreshQueue(message.TechnologyList); }

// Names the research that has just finished. When that completed a group, the server's list is empty, and what
// finished is the last research of the group just left: the new group's own last one is still ahead. The tree asks
// for the state again on every page turn, so an empty list in the group already held names nothing.
void CollegeTech::ShowUnlockTips(const std::vector<int>& unlockTechs, int newGroup) const {
  if (newGroup < CurResearchGroup) return;
  // Stays 0 when nothing is new; of several new ones the highest id is named.
  int finished = 0;
  for (const int tech : unlockTechs) {
    if (!FinishTechState.contains(tech)) finished = std::max(finished, tech);
  }
  // Going from group 2 to group 3 with an empty list names the last research of group 2.
  if (unlockTechs.empty() && newGroup >= 2 && newGroup > CurResearchGroup) finished = LastTechOfGroup(newGroup - 1);
  if (finished != 0) ErrorCodeManager::ShowLocalizedMessage("ResearchName20", GetResearchNameById(finished));
}

}  // namespace velmora

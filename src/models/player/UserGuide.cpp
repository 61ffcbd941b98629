/*
 * Keeps the list of tutorial groups still to be done and relays the server's scripted fight as an
 * event. Both progress messages and the local FinishGuide end in SetCurFinishGuide, which trims
 * the list and announces the finished group. The list starts empty, and empty reads as finished,
 * so IsGuideModel stays false until a first report fills it.
 */
#include "models/player/UserGuide.h"

#include "base/Containers.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "data/TableMgr.h"
#include "data/rows/DRGuidegroup.h"
#include "messages/Guide.h"
#include "models/Loot.h"
#include "models/RequestLayer.h"

namespace velmora {

bool UserGuide::IsGuideModel() const {
  return !Contains(GameCore::BuiltinData().GameConfig.ForbidList, "Guide") && !IsAllGuideFinished();
}

void UserGuide::On(const Msg::NsSyncGuide& message) { SetCurFinishGuide(message.CurFinishGuideGroup); }

void UserGuide::On(const Msg::NsGuideFinishList& message) { SetCurFinishGuide(message.CurFinishGuideGroup); }

void UserGuide::On(const Msg::NsGuideFight& message) {
  EAGuideFight::Fire({.m_GuideGroupId = message.GuideGroupId,
                      .m_PbBattle = MakeRef<Msg::PbBattle>(message.BattleData.OrDefault()),
                      .m_LootResultList = ToLootResults(message.Results),
                      .m_DeathNum = message.DeathNum,
                      .m_InjuredNum = message.InjuredNum,
                      .m_AddExp = message.AddUserExp});
}

void UserGuide::SetCurFinishGuide(int groupId) {
  CurFinishGuide = groupId;
  // An empty list is refilled from the table before trimming, so a report after the last group
  // fills it and empties it again. Trimming stops at the first id above groupId, which relies on
  // rows in ascending order: with rows 1, 2, 3 a report of 2 leaves 3.
  auto& groups = m_UnFinishGuideGroupList;
  if (groups.empty()) {
    for (const DRGuidegroup& row : TableMgr::Rows<DRGuidegroup>()) groups.push_back(row.Id);
  }
  while (!groups.empty() && groups.front() <= groupId) groups.pop_front();
  EAGuideGroupFinish::Fire(groupId);
}

void UserGuide::NcGuideFight(int32_t guideGroupId) { SendRequest(Msg::NcGuideFight({.GuideGroupId = guideGroupId})); }

void UserGuide::NcGuideManors(Msg::Nested<Msg::PbVector2> gridPos) {
  SendRequest(Msg::NcGuideManors({.GridPos = std::move(gridPos)}));
}

void UserGuide::NcGuideFinishRequest(int32_t guideId) { SendRequest(Msg::NcGuideFinishRequest({.GuideId = guideId})); }

}  // namespace velmora

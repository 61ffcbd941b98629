/*
 * Decides which monsters the player may challenge, from the server's next order in each battle
 * group and from the gates in the monster table. InitData fills both maps and must run before the
 * queries; later messages move single groups on. A group without an entry in m_KillMonsterLimit is
 * not limited by order.
 */
#include "models/world/UserKillMonsterLimitModel.h"

#include "base/Containers.h"
#include "core/services/localization/Localize.h"
#include "data/TableMgr.h"
#include "data/rows/DRMonsterslg.h"
#include "messages/Battle.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"

namespace velmora {
namespace {

// Values of the column BattleType.
constexpr int kResearchGate = 1;
constexpr int kPlayerLevelGate = 2;

}  // namespace

void UserKillMonsterLimitModel::InitData(const std::vector<Msg::PbKillMonsterOrder>& orders) {
  m_KillMonsterLimit.clear();
  for (const Msg::PbKillMonsterOrder& order : orders) m_KillMonsterLimit[order.BattleGroup] = order.BattleOrder;

  m_MonsterInfoDic.clear();
  for (const DRMonsterslg& row : TableMgr::Rows<DRMonsterslg>()) {
    if (row.BattleGroup < 1) continue;
    m_MonsterInfoDic[row.BattleGroup].push_back({row.Name.ToString(), row.Level, row.BattleOrder});
  }
}

bool UserKillMonsterLimitModel::IsFirstKill(int battleGroup, int battleOrder) const {
  const auto next = FindValue(m_KillMonsterLimit, battleGroup);
  // With 3 as the next order, 3 and 4 count as first kills and 2 does not.
  return next && battleOrder >= *next;
}

int UserKillMonsterLimitModel::GetMaxChallengeLevel(int battleGroup) const {
  // One below the next order: 5 gives 4, and a group without an entry gives 0.
  return ValueOr(m_KillMonsterLimit, battleGroup, 1) - 1;
}

auto UserKillMonsterLimitModel::GetMonsterInfo(int battleGroup, int battleOrder) const -> Ptr<const MonsterInfo> {
  const auto group = FindValue(m_MonsterInfoDic, battleGroup);
  if (!group) return nullptr;
  // The result points into m_MonsterInfoDic, so it holds only until InitData runs again.
  return FindIf(*group, [battleOrder](const MonsterInfo& monster) { return monster.BattleOrder == battleOrder; });
}

auto UserKillMonsterLimitModel::GetLimitTheChallengeText(int monstersTableId) const -> LimitationFactor {
  const auto row = TableMgr::GetDataRow<DRMonsterslg>(monstersTableId);
  if (!row) {
    Log::Error("DRMonsterslg id {0} invalid", monstersTableId);
    return {true, {}};
  }
  if (row->BattleGroup < 1) return {};

  // The gates come before the order, so a player who fails both is told of the gate.
  if (row->BattleType == kPlayerLevelGate && ModelManager::Get<UserInfo>().UserLevel < row->BattleLevel) {
    return {true, Localize("MonsterFirstKill4", row->BattleLevel)};
  }
  if (row->BattleType == kResearchGate && ModelManager::Get<CollegeTech>().CurResearchGroup < row->BattleLevel) {
    return {true, Localize("MonsterFirstKill3", row->BattleLevel)};
  }

  const auto next = FindValue(m_KillMonsterLimit, row->BattleGroup);
  // With 3 as the next order, monster 3 is open and 4 is refused, with a text that names 3.
  if (!next || *next >= row->BattleOrder) return {};
  const auto toBeat = GetMonsterInfo(row->BattleGroup, *next);
  return {true, toBeat ? Localize("MonsterFirstKill2", toBeat->Level, toBeat->Name) : Markup()};
}

void UserKillMonsterLimitModel::On(const Msg::NsUpdateKillMonsterOrder& message) {
  m_KillMonsterLimit[message.BattleGroup] = message.BattleOrder;
}

}  // namespace velmora

/*
 * Counts the player's challenges of each alliance monster and remembers the most wins, from which
 * the stars and the activity badge are worked out. The login sync fills both maps, a confirmed
 * result changes them, and the daily refresh empties only the day's counts. Handlers that change
 * the maps do so before they refresh the badge or fire an event, so listeners read the new values.
 */
#include "models/league/UserLeagueMonsterFight.h"

#include "base/Containers.h"
#include "data/TableMgr.h"
#include "data/rows/DRUnionmonster.h"
#include "messages/League.h"
#include "messages/LeagueMonster.h"
#include "messages/Player.h"
#include "messages/Session.h"
#include "models/Loot.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/league/League.h"
#include "models/player/RedDotModel.h"

namespace velmora {
namespace {

// The wins needed for the first, second and third star. GetFightStar counts the thresholds
// reached: 5 wins pass 1 and 4 but not 10, which gives 2.
constexpr int kWinsForStar[] = {1, 4, 10};

}  // namespace

int UserLeagueMonsterFight::GetFightTimes(int leagueMonsterId) const {
  return ValueOr(LeagueMonsterFightTimes, leagueMonsterId);
}

// With a Challenge of 3, two challenges leave one more and three leave none. An id without a row
// counts as not enough.
bool UserLeagueMonsterFight::IsFightTimesEnough(int leagueMonsterId) const {
  const auto row = TableMgr::FindDataRow<DRUnionmonster>(leagueMonsterId);
  return row && GetFightTimes(leagueMonsterId) < row->Challenge;
}

int UserLeagueMonsterFight::GetFightStar(int leagueMonsterId) const {
  const int wins = ValueOr(FightHistory, leagueMonsterId);
  return static_cast<int>(std::ranges::count_if(kWinsForStar, [wins](int needed) { return wins >= needed; }));
}

// Needs an alliance and at least one monster that is both unlocked and has challenges left today.
bool UserLeagueMonsterFight::HasCanFightLeagueMonster() const {
  const League& league = ModelManager::Get<League>();
  if (league.LeagueId <= 0) return false;
  return std::ranges::any_of(TableMgr::Rows<DRUnionmonster>(), [&](const DRUnionmonster& row) {
    return league.IsLeagueMonsterUnlock(row.Id) && IsFightTimesEnough(row.Id);
  });
}

void UserLeagueMonsterFight::RefreshRedPoint() {
  const bool canFight = ModelManager::Get<UserLeagueMonsterFight>().HasCanFightLeagueMonster();
  ModelManager::Get<RedDotModel>().SetRedDotNumLocal(Msg::ERedDotId::RedActivityLeagueMonster, canFight ? 1 : 0);
}

void UserLeagueMonsterFight::On(const Msg::NsSyncUserLeague& message) {
  // Clears first, so that monsters absent from the message do not keep their old counts.
  OnClear();
  if (!message.FightTimes) return;
  for (const auto& entry : message.FightTimes->FightTimes) LeagueMonsterFightTimes[entry.MonsterId] = entry.Times;
  for (const auto& entry : message.FightTimes->FightHistory) FightHistory[entry.MonsterId] = entry.WinTimes;
  RefreshRedPoint();
}

// Only passes the battles on. The challenge is counted when its result is confirmed, not here.
void UserLeagueMonsterFight::On(const Msg::NsLeagueMonsterFight& message) {
  EALeagueMonsterFight::Fire(message.MonsterId, message.FightList);
}

void UserLeagueMonsterFight::On(const Msg::NsConfirmLeagueMonsterFightResult& message) {
  ++LeagueMonsterFightTimes[message.MonsterId];
  // Keeps the best result: after a 4, a challenge with 3 wins changes nothing, so stars are never
  // lost by a worse one.
  if (message.WinTimes > ValueOr(FightHistory, message.MonsterId)) FightHistory[message.MonsterId] = message.WinTimes;
  RefreshRedPoint();
  EALeagueMonsterFightResult::Fire(message.MonsterId, ToLootResults(message.Results));
}

void UserLeagueMonsterFight::On(const Msg::NsDailyTimer& message) {
  if (message.TimerType != Msg::EDailyTimerType::DtDailyRefresh) return;
  // FightHistory is left alone, so the stars outlast the day.
  LeagueMonsterFightTimes.clear();
  RefreshRedPoint();
  EALeagueMonsterFightTimesChanged::Fire();
}

void UserLeagueMonsterFight::NcLeagueMonsterFight(int32_t monsterId, Msg::Nested<Msg::PbArmy> army) {
  SendRequest(Msg::NcLeagueMonsterFight({.MonsterId = monsterId, .Army = std::move(army)}));
}

void UserLeagueMonsterFight::NcConfirmLeagueMonsterFightResult(int32_t monsterId) {
  SendRequest(Msg::NcConfirmLeagueMonsterFightResult({.MonsterId = monsterId}));
}

}  // namespace velmora

#pragma once

#include <map>
#include <vector>

#include "data/LootResult.h"
#include "messages/Battle.h"
#include "models/ServerModel.h"

namespace velmora {

// The player's challenges of the alliance's monsters. A monster is a row of Unionmonster.
class UserLeagueMonsterFight : public ServerModel<UserLeagueMonsterFight> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcLeagueMonsterFight(int32_t monsterId, Msg::Nested<Msg::PbArmy> army);
  static void NcConfirmLeagueMonsterFightResult(int32_t monsterId);

  struct EALeagueMonsterFight : HotfixGameEventArgs<EALeagueMonsterFight> {
    int m_MonsterId = 0;
    std::vector<Msg::PbBattle> m_PbBattles;
  };
  struct EALeagueMonsterFightResult : HotfixGameEventArgs<EALeagueMonsterFightResult> {
    int m_MonsterId = 0;
    std::vector<LootResult> m_LootResultList;
  };
  struct EALeagueMonsterFightTimesChanged : HotfixGameEventArgs<EALeagueMonsterFightTimesChanged> {};

  int GetFightTimes(int leagueMonsterId) const;
  bool IsFightTimesEnough(int leagueMonsterId) const;
  // 0 to 3, for the best challenge so far.
  int GetFightStar(int leagueMonsterId) const;
  bool HasCanFightLeagueMonster() const;
  // The activities' badge of the alliance's monsters: whether one can be fought now.
  static void RefreshRedPoint();

  using Handles = Messages<Msg::NsSyncUserLeague, Msg::NsLeagueMonsterFight, Msg::NsConfirmLeagueMonsterFightResult,
                           Msg::NsDailyTimer>;
  void On(const Msg::NsSyncUserLeague& message);
  void On(const Msg::NsLeagueMonsterFight& message);
  void On(const Msg::NsConfirmLeagueMonsterFightResult& message);
  void On(const Msg::NsDailyTimer& message);

  // Challenges today.
  std::map<int, int> LeagueMonsterFightTimes;
  // Battles won in the best challenge.
  std::map<int, int> FightHistory;

 protected:
  void OnClear() override { *this = {}; }
};

}  // namespace velmora

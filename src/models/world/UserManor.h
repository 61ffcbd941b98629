#pragma once

#include <array>
#include <vector>

#include "base/OrderedMap.h"
#include "data/LootResult.h"
#include "engine/scene/Math.h"
#include "models/ServerModel.h"
#include "models/world/ReplayBattleParam.h"

namespace velmora {

class SceneObject;

struct ManorInfo {
  Vector2Int Position{};
  Msg::EManorState State{};
  int64_t OccupyTime = 0;
  // 0 is no level.
  int ManorLv = 0;
};

// The cells that the player holds, what they yield, and the alliance's cells, from which more can be reached.
class UserManor : public ServerModel<UserManor> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcLigeanceArmyExercise(int64_t gridId, int32_t staffId);

  // Amounts by row of Slgcurrency.
  using Yield = OrderedMap<int, int>;

  struct EARefreshManor : HotfixGameEventArgs<EARefreshManor> {};
  // The replay form fires this when it closes.
  struct EAReplayBattleOver : HotfixGameEventArgs<EAReplayBattleOver> {};
  // A drill of the territory's fleets has been fought, to be replayed.
  struct EAExercise : HotfixGameEventArgs<EAExercise> {
    ReplayBattleParam Replay;
  };
  // What a won exercise has brought, for the world's screens to show.
  struct EAArmyExerciseLoot : HotfixGameEventArgs<EAArmyExerciseLoot> {
    std::vector<LootResult> Loots;
  };

  void InitData(const Msg::PbUserInfo& user);

  const std::vector<ManorInfo>& ManorInfos() const { return m_ManorInfos; }
  int ManorUpLimit() const { return m_ManorUpLimit; }
  bool ReachUpperLimit() const { return std::ssize(m_ManorInfos) >= m_ManorUpLimit; }
  // 0 for a cell that the player does not hold.
  int GetManorLv(Vector2Int cell) const;

  const Yield& YieldDic() const { return m_YieldDic; }
  static Yield GetManorYield(int level);
  static Yield CalcResourceOutput(const std::vector<ManorInfo>& manors);

  // Whether the cell may be occupied: it touches the city, or a chain of alliance cells that leads to the city.
  bool ManorAdjacentBlock(Vector2Int target) const;
  static std::array<Vector2Int, 4> NearTheGrids(Vector2Int cell);

  static void SendGiveUpLigeance(Vector2Int cell);

  using Handles = Messages<Msg::NsAddManor, Msg::NsRemoveManor, Msg::NsUpdateManor, Msg::NsAddLeagueLigeance,
                           Msg::NsRemoveLeagueLigeance, Msg::NsLeagueLigeanceChange, Msg::NsLeagueBaseInfo,
                           Msg::NsLigeanceArmyExercise>;
  void On(const Msg::NsAddManor& message);
  void On(const Msg::NsRemoveManor& message);
  void On(const Msg::NsUpdateManor& message);
  void On(const Msg::NsAddLeagueLigeance& message);
  void On(const Msg::NsRemoveLeagueLigeance& message);
  void On(const Msg::NsLeagueLigeanceChange& message);
  void On(const Msg::NsLeagueBaseInfo& message);
  void On(const Msg::NsLigeanceArmyExercise& message);

 protected:
  void OnInit() override;
  void OnClear() override;

 private:
  void UpdateManorList(const std::vector<Msg::PbManor>& manors);
  void ClearManors();
  void Add(const Msg::PbManor& manor);
  void Remove(Vector2Int cell);
  void UpdateResources() { m_YieldDic = CalcResourceOutput(m_ManorInfos); }
  void FireEventRefreshManor();

  void AddLeagueManor(Vector2Int cell);
  void RemoveLeagueManor(Vector2Int cell);
  void AddLeagueManors(const std::vector<int64_t>& cellIds);
  void RemoveLeagueManors(const std::vector<int64_t>& cellIds);
  void OnLeagueChange(bool isLeave);

  void ShowArmyExerciseResult();
  void PlayArmyExerciseEffect(Vector3 position);
  void PlayArmyExerciseCallback();

  std::vector<ManorInfo> m_ManorInfos;
  int m_ManorUpLimit = 0;
  Yield m_YieldDic;
  // Cell ids, the player's own included.
  OrderedSet<int64_t> m_LeagueManors;

  // Its result is shown once the replay has closed.
  Ref<const Msg::NsLigeanceArmyExercise> m_LigeanceArmyExercise;
  Handle<SceneObject> m_ArmyExerciseEffect;
};

}  // namespace velmora

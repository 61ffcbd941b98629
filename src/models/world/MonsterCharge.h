#pragma once

#include <vector>

#include "base/Delegate.h"
#include "models/world/InvestigationReportModel.h"

namespace velmora {

// The wave of pirates that is attacking the player's city. The client proposes where they start and sails them; the
// server starts the wave and calls it off.
class MonsterCharge : public ServerModel<MonsterCharge> {
 public:
  // Ends the wave, but keeps its number.
  void Reset();
  // Asks the server for the next wave, or for the last one again.
  void ReStartMonsterCharge();
  // The waves start with one task and end with another: the task model tells of every change.
  void OnTasksChanged(const std::vector<int>& taskIds);
  // A sea cell at this distance from the city, from which a ship can reach it.
  static bool RandomDstPos(Vector2Int city, int distance, Vector2Int& cell);

  // The warnings of the pirates that are still under way.
  InvestigationReportModel::Warnings GetInvItemReportData() const;

  // For the tutorial: the camera follows the first pirate for a while.
  void FocusPirateShipAnimation(Action finish);
  void EndPirateAnimation(float delay, Action finish);

  using Handles =
      Messages<Msg::NsInitMonsterCharge, Msg::NsSyncMonsterCharge, Msg::NsMonsterRetreat, Msg::NsReStartMonsterCharge>;
  void On(const Msg::NsInitMonsterCharge& message);
  void On(const Msg::NsSyncMonsterCharge& message);
  void On(const Msg::NsMonsterRetreat& message);
  void On(const Msg::NsReStartMonsterCharge& message);

  // The starting cells, by row of Pirateattack.
  OrderedMap<int, Vector2Int> ChargeDic;
  // 0 without a wave.
  int64_t BeginChargeTicks = 0;
  int PreviousWaveNum = 0;

 protected:
  void OnInit() override;
  void OnClear() override { *this = {}; }

 private:
  void TakeWave(int64_t beginTicks, const std::vector<Msg::PbMonsterCharge>& monsters);
  int ChooseNextWave();

  void OnMonsterCharge();
  void OnArmyViewArriver(int64_t armyId);
  void OnBattleEffectClose(int64_t armyId);
  void OnMapDataLoaded();

  // A wave is to start as soon as the map has loaded.
  bool m_NeedReStart = false;
};

}  // namespace velmora

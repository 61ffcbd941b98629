#pragma once

#include <map>
#include <memory>
#include <vector>

#include "messages/Common.h"
#include "models/league/UserLeagueMonsterFight.h"
#include "panels/army/MarchSelectQueue.h"
#include "panels/army/SoldierSelectItem.h"
#include "ui/UIFormController.h"
#include "views/social/UILeagueMonsterFight.h"

namespace velmora {

// The fleet sent against an alliance monster. Its soldiers are not the city's: every unlocked kind comes at its best
// level, sharing equally what the fleet can lead. The server fights the monster's bosses in turn, and the replay
// shows them.
class UILeagueMonsterFightFormController : public UGuiFormController {
 public:
  using Self = UILeagueMonsterFightFormController;
  struct Parameters {
    int LeagueMonsterId = 0;
  };
  static Parameters Sample() { return {1}; }

  // One kind of soldier in the fleet.
  struct FightSoldierData {
    Msg::ESoldierType SoldierType{};
    int Level = 0;
    int Count = 0;
  };
  // The bosses of a monster; beating all of them wins the challenge.
  static constexpr int AllBossCount = 10;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  // What the chosen fleet takes along: the soldiers it can lead, shared by the unlocked kinds.
  const std::vector<FightSoldierData>& Soldiers() const { return m_Soldiers; }

 private:
  void OnStaffSelect(int index);
  void RefreshSoldiers();
  void OnBtnFightClick();
  void OnLeagueMonsterFight(const UserLeagueMonsterFight::EALeagueMonsterFight& event);

  int m_LeagueMonsterId = 0;
  std::unique_ptr<MarchSelectQueue> m_SelectQueue;
  int m_CurSelectStaffIndex = 0;
  std::map<Msg::ESoldierType, std::unique_ptr<SoldierSelectItem>> m_SoldierItems;
  std::vector<FightSoldierData> m_Soldiers;
  UILeagueMonsterFightView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

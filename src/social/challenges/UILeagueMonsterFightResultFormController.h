#pragma once

#include <optional>
#include <vector>

#include "data/LootResult.h"
#include "models/league/UserLeagueMonsterFight.h"
#include "panels/params/ReplayParams.h"
#include "ui/UIFormController.h"
#include "views/social/UILeagueMonsterFightResult.h"

namespace velmora {

// The stars of a challenge and its closed chest, over the replay. Opening it confirms the challenge; the chest shows
// its loot once it has been tapped and the server has answered, in either order.
class UILeagueMonsterFightResultFormController : public UGuiFormController {
 public:
  using Self = UILeagueMonsterFightResultFormController;
  using Parameters = LeagueMonsterFightResultParam;
  // Of no monster, and won between the second star and the third: the stars and the chest without a challenge that
  // the server would be asked to confirm.
  static Parameters Sample() { return {.WinTimes = 2}; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void Refresh();
  void OnFightResult(const UserLeagueMonsterFight::EALeagueMonsterFightResult& event);
  void OnRewardClick();
  void TryShowRewards();

  std::optional<Parameters> m_Parameters;
  std::optional<std::vector<LootResult>> m_Rewards;
  bool m_ChestOpened = false;
  UILeagueMonsterFightResultView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

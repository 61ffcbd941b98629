#pragma once

#include <memory>
#include <vector>

#include "social/challenges/LeagueMonsterItem.h"
#include "ui/UIFormController.h"
#include "views/social/UILeagueMonsterMain.h"

namespace velmora {

class Text;

// The alliance's monsters: a card for each, the chosen one large with its power, its fights left today, its best
// stars and what it may drop, and the way to unlock or fight it.
class UILeagueMonsterMainFormController : public UGuiFormController {
 public:
  using Self = UILeagueMonsterMainFormController;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void Refresh();
  void OnSelect(LeagueMonsterItem& item);
  void ShowMonster(int leagueMonsterId);
  void ShowRewards(int leagueMonsterId);
  void OnUnlockClick();
  void OnFightClick();

  // The large picture; built at the first refresh, as are the cards, which stay for later openings.
  std::unique_ptr<LeagueMonsterItem> m_TopItem;
  std::vector<std::unique_ptr<LeagueMonsterItem>> m_Items;
  LeagueMonsterItem* m_Selected = nullptr;
  Scope m_Rewards;
  UILeagueMonsterMainView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

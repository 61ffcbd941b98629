#pragma once

#include "ui/UIFormController.h"
#include "views/social/UILeagueMonsterUnlock.h"

namespace velmora {

// What unlocking a monster costs the alliance's funds, against what it has. A member whose rank may not unlock
// monsters, or an alliance short of funds, is told so and nothing is asked.
class UILeagueMonsterUnlockFormController : public UGuiFormController {
 public:
  using Self = UILeagueMonsterUnlockFormController;
  struct Parameters {
    int LeagueMonsterId = 0;
  };
  static Parameters Sample() { return {2}; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void Refresh();
  void OnUnlockClick();

  int m_LeagueMonsterId = 0;
  UILeagueMonsterUnlockView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

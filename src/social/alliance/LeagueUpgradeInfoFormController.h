#pragma once

#include "game/network/MessageDispatcher.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueUpgradeInfo.h"

namespace velmora {

// The level, the experience towards the next one, how experience is won, and today's gains.
class LeagueUpgradeInfoFormController : public UGuiFormController {
 public:
  // The alliance's experience, as the harbour page saw it last.
  using Parameters = int;
  static Parameters Sample() { return 1250; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  using Handles = Messages<Msg::NsRespondTodayLeagueExp>;
  void On(const Msg::NsRespondTodayLeagueExp& answer);

 private:
  int m_Exp = 0;
  LeagueUpgradeInfoView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

#pragma once

#include "game/network/MessageDispatcher.h"
#include "messages/Forward.h"
#include "models/world/MarchLeagueParameters.h"
#include "ui/UIFormController.h"
#include "views/world/ReinforeLeagueInfo.h"

namespace velmora {

class ProgressBar;
class Text;

// An ally's reinforcement room, how full it is, and the way to send a fleet to stay there.
class ReinforeLeagueInfoFormController : public UGuiFormController {
 public:
  using Self = ReinforeLeagueInfoFormController;
  using Parameters = MarchLeagueParameters;
  static Parameters Sample();

  using Handles = Messages<Msg::NsReceiveArmyInfo>;
  void On(const Msg::NsReceiveArmyInfo& message);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void RefreshUi();
  void OnReinforeButtonClick();

  Parameters m_Param;
  Handle<ProgressBar> m_Progress;
  ReinforeLeagueInfoView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

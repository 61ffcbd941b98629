#pragma once

#include "game/network/MessageDispatcher.h"
#include "messages/Forward.h"
#include "ui/UIFormController.h"
#include "views/buildings/DefenseRebirth.h"

namespace velmora {

class CommonButton;

// Shown while the city has no place on the map. AutoPopupUIMgr opens it, and closes it when the city has one again.
class DefenseRebirthFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  using Handles = Messages<Msg::NsError>;
  void On(const Msg::NsError& refusal);

 private:
  void OnConfirm();

  DefenseRebirthView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

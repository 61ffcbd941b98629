#include "city/defense/DefenseRebirthFormController.h"

#include "core/widgets/CommonButton.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Defense.h"
#include "messages/Session.h"
#include "models/city/DefenseModels.h"

namespace velmora {

void DefenseRebirthFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ConformButton->OnClick.Add(this, &DefenseRebirthFormController::OnConfirm);
}

void DefenseRebirthFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_View.ConformButton->SetEnable(true);
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
}

void DefenseRebirthFormController::OnConfirm() {
  m_View.ConformButton->SetEnable(false);
  UserDurable::NcCityRebirth();
}

// An error does not say which request it answers, and the button is the player's only way on.
void DefenseRebirthFormController::On(const Msg::NsError&) { m_View.ConformButton->SetEnable(true); }

}  // namespace velmora

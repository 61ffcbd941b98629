/*
 * Binds the form's view and makes its button call the request that puts out the fire. The click
 * itself does not close the form.
 */
#include "city/defense/DefensePutOutFireFormController.h"

#include "core/widgets/CommonButton.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Defense.h"
#include "models/city/DefenseModels.h"

namespace velmora {

void DefensePutOutFireFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ConformButton->OnClick.Add(this, [] { UserDurable::NcPutOutFire(); });
}

}  // namespace velmora

/*
 * Binds the template's elements on initialisation and wires the return button to close the form.
 */
#include "social/challenges/LeagueShopManagerFormController.h"

#include "core/widgets/CommonButton.h"

namespace velmora {

void LeagueShopManagerFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
}

}  // namespace velmora

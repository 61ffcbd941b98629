/*
 * Binds the page's elements once when the form is created and lets its return button close it.
 */
#include "world/kingcity/KingCityGreatKingFormController.h"

#include "core/widgets/CommonButton.h"

namespace velmora {

void KingCityGreatKingFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &KingCityGreatKingFormController::Close);
}

}  // namespace velmora

/*
 * Adds an OK button that closes the window to the shared reward list, which does the rest.
 */
#include "economy/rewards/ItemGetFormController.h"

#include "economy/rewards/RandomBoxFormController.h"

namespace velmora {

ItemGetFormController::Parameters ItemGetFormController::Sample() { return RandomBoxFormController::Sample(); }

void ItemGetFormController::OnInit(const UserData& userData, UIForm& form) {
  // Must come first, as m_View is used right after.
  RewardListFormController::OnInit(userData, form);
  m_View.BtnOk->OnClick.Add(this, &UGuiFormController::Close);
}

}  // namespace velmora

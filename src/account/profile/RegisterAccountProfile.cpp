/*
 * Adds the controllers of the portrait picker, the player's card and the menu of actions on a
 * player to the shared form registry.
 */
#include "account/profile/RegisterAccountProfile.h"

#include "account/profile/ChangeHeadIconFormController.h"
#include "account/profile/UserInfoFormController.h"
#include "account/profile/UserInteractFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterAccountProfile() {
  auto& forms = FormControllers();
  forms.Add<ChangeHeadIconFormController>();
  forms.Add<UserInfoFormController>();
  forms.Add<UserInteractFormController>();
}

}  // namespace velmora

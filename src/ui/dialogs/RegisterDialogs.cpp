/*
 * Puts the five dialog controllers into the registry that FormControllers() returns, so that one
 * call makes them known; a new dialog needs its own Add line here.
 */
#include "ui/dialogs/RegisterDialogs.h"

#include "ui/UIFormController.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/dialogs/DialogFormController.h"
#include "ui/dialogs/InputMessageFormController.h"
#include "ui/dialogs/PromptMessageFormController.h"
#include "ui/dialogs/WaitImageFormController.h"

namespace velmora {

void RegisterDialogs() {
  FormControllers().Add<ConfirmFormController>();
  FormControllers().Add<DialogFormController>();
  FormControllers().Add<InputMessageFormController>();
  FormControllers().Add<PromptMessageFormController>();
  FormControllers().Add<WaitImageFormController>();
}

}  // namespace velmora

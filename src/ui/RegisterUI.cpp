#include "ui/RegisterUI.h"

#include "engine/prefab/TemplateComponents.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/dialogs/PromptMessageFormController.h"
#include "ui/dialogs/WaitImageFormController.h"

namespace velmora {

void RegisterUI() {
  TemplateComponents::Instance().Add<DontRecord>("DontRecord");

  FormControllers().Add<ConfirmFormController>();
  FormControllers().Add<PromptMessageFormController>();
  FormControllers().Add<WaitImageFormController>();
}

}  // namespace velmora

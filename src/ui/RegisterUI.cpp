#include "ui/RegisterUI.h"

#include "engine/prefab/TemplateComponents.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/dialogs/DialogFormController.h"
#include "ui/dialogs/InputMessageFormController.h"
#include "ui/dialogs/PromptMessageFormController.h"
#include "ui/dialogs/WaitImageFormController.h"
#include "ui/effects/EffectComponents.h"
#include "ui/widgets/WidgetComponents.h"

namespace velmora {

void RegisterUI() {
  RegisterWidgetComponents();
  RegisterEffectComponents();
  TemplateComponents::Instance().Add<DontRecord>("DontRecord");
  TemplateComponents::Instance().Add<Overlay>("Overlay");

  FormControllers().Add<ConfirmFormController>();
  FormControllers().Add<DialogFormController>();
  FormControllers().Add<InputMessageFormController>();
  FormControllers().Add<PromptMessageFormController>();
  FormControllers().Add<WaitImageFormController>();
}

}  // namespace velmora

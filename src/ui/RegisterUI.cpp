#include "ui/RegisterUI.h"

#include "base/RequiredHooks.h"
#include "core/framework/GameComponentManager.h"
#include "engine/prefab/TemplateComponents.h"
#include "ui/UIComponent.h"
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

  RequiredHooks::Add("UIComponent::SetGuideManager", [] {
    const auto ui = GameComponentManager::GetComponent<UIComponent>();
    return ui && ui->HasGuideManager();
  });
}

}  // namespace velmora

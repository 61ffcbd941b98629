#include "tutorial/RegisterTutorial.h"

#include "panels/helpers/UIHelper.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuideStepFormController.h"
#include "tutorial/StoryDialogFormController.h"
#include "ui/UIComponent.h"

namespace velmora {

void RegisterTutorial() {
  FormControllers().Add<GuideStepFormController>();
  FormControllers().Add<StoryDialogFormController>();
}

void StartTutorial() {
  HotfixMain::UI().SetGuideManager(MakeRef<GuideManager>());
  UIHelper::SetChangeNameCheck(&GuideManager::CheckChangeName);
}

}  // namespace velmora

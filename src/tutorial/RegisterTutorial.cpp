/*
 * Makes the tutorial's form controllers known by type, and in a separate call gives the UI
 * component its guide manager.
 */
#include "tutorial/RegisterTutorial.h"

#include "panels/helpers/UIHelper.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuideSceneUIFormController.h"
#include "tutorial/GuideStepFormController.h"
#include "tutorial/OpenAnimationFormController.h"
#include "tutorial/StoryDialogFormController.h"
#include "ui/UIComponent.h"

namespace velmora {

void RegisterTutorial() {
  FormControllers().Add<GuideStepFormController>();
  FormControllers().Add<StoryDialogFormController>();
  FormControllers().Add<GuideSceneUIFormController>();
  FormControllers().Add<OpenAnimationFormController>();
}

void StartTutorial() {
  HotfixMain::UI().SetGuideManager(MakeRef<GuideManager>());
  // The check goes in as the class's function, without the manager made above.
  UIHelper::SetChangeNameCheck(&GuideManager::CheckChangeName);
}

}  // namespace velmora

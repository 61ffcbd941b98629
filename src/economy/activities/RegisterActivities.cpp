/*
 * Adds nine form controllers, by type alone, to the registry that FormControllers() returns; no
 * controller is named or configured any further here.
 */
#include "economy/activities/RegisterActivities.h"

#include "economy/activities/ActivityAdmiralLevelFormController.h"
#include "economy/activities/ActivityQuestionnaireFormController.h"
#include "economy/activities/ActivityRegisterFormController.h"
#include "economy/activities/ActivitySevenDayWelfareFormController.h"
#include "economy/activities/ActivityStrongestFormController.h"
#include "economy/activities/ActivityVelmoraFormController.h"
#include "economy/activities/ChapterAniFormController.h"
#include "economy/activities/ChapterTaskFormController.h"
#include "economy/activities/WelfareCenterFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterActivities() {
  // Taken by reference, so the additions reach the registry itself and not a local copy. A further
  // controller of this group needs its include above and its own Add line below.
  auto& forms = FormControllers();
  forms.Add<ActivityAdmiralLevelFormController>();
  forms.Add<ActivityQuestionnaireFormController>();
  forms.Add<ActivityRegisterFormController>();
  forms.Add<ActivitySevenDayWelfareFormController>();
  forms.Add<ActivityStrongestFormController>();
  forms.Add<ActivityVelmoraFormController>();
  forms.Add<ChapterAniFormController>();
  forms.Add<ChapterTaskFormController>();
  forms.Add<WelfareCenterFormController>();
}

}  // namespace velmora

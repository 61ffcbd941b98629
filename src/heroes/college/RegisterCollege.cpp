/*
 * Adds the technology tree's controller and the research form's to the shared form registry, in
 * one call at start-up.
 */
#include "heroes/college/RegisterCollege.h"

#include "heroes/college/CollegeTechTreeFormController.h"
#include "heroes/college/CollegeTechUpgradeFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterCollege() {
  auto& forms = FormControllers();
  forms.Add<CollegeTechTreeFormController>();
  forms.Add<CollegeTechUpgradeFormController>();
}

}  // namespace velmora

/*
 * Adds the controllers of the tavern and draw forms to the shared registry.
 */
#include "economy/draw/RegisterDraw.h"

#include "economy/draw/LuckDrawFormController.h"
#include "economy/draw/LuckDrawMainFormController.h"
#include "economy/draw/LuckDrawPreviewFormController.h"
#include "economy/draw/LuckDrawResultFormController.h"
#include "economy/draw/LuckDrawShowtimeFormController.h"
#include "economy/draw/SLGPubFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterDraw() {
  // Taken by reference, so the entries land in the registry itself and not in a copy. A new form
  // of this group needs its header above and a line here.
  auto& forms = FormControllers();
  forms.Add<LuckDrawFormController>();
  forms.Add<LuckDrawMainFormController>();
  forms.Add<LuckDrawPreviewFormController>();
  forms.Add<LuckDrawResultFormController>();
  forms.Add<LuckDrawShowtimeFormController>();
  forms.Add<SLGPubFormController>();
}

}  // namespace velmora

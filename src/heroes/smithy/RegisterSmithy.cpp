/*
 * Adds the smithy's form controllers, by type alone, to the registry that FormControllers returns;
 * no form is opened here.
 */
#include "heroes/smithy/RegisterSmithy.h"

#include "heroes/smithy/SmithyComposeFormController.h"
#include "heroes/smithy/SmithyDecomposeDetailFormController.h"
#include "heroes/smithy/SmithyMainFormController.h"
#include "heroes/smithy/SmithyManuDetailFormController.h"
#include "heroes/smithy/SmithyManuResultFormController.h"
#include "heroes/smithy/SmithyManufactureFormController.h"
#include "heroes/smithy/SmithyStrengthenFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterSmithy() {
  // Taken by reference: a plain auto would ask for a copy, and the forms added to it would not
  // reach the shared registry.
  auto& forms = FormControllers();
  forms.Add<SmithyMainFormController>();
  forms.Add<SmithyComposeFormController>();
  forms.Add<SmithyManufactureFormController>();
  forms.Add<SmithyManuDetailFormController>();
  forms.Add<SmithyManuResultFormController>();
  forms.Add<SmithyStrengthenFormController>();
  forms.Add<SmithyDecomposeDetailFormController>();
}

}  // namespace velmora

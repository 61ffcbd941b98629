#pragma once

#include "ui/UIFormController.h"

namespace velmora {

// Shown from the start of a run until the battle screen has loaded, which closes it by its serial id.
class InstanceLoadingFormController : public UGuiFormController {};

}  // namespace velmora

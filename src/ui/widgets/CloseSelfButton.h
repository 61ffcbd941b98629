#pragma once

#include "core/widgets/CommonButton.h"

namespace velmora {

// Closes the form that it is on, with no code in that form's controller.
class CloseSelfButton : public CommonButton {
 public:
  VELMORA_COMPONENT(CloseSelfButton)
};

}  // namespace velmora

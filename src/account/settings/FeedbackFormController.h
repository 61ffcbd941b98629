#pragma once

#include "ui/UIFormController.h"

namespace velmora {

// The ways to reach customer service.
class FeedbackFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
};

}  // namespace velmora

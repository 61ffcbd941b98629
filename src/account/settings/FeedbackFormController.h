#pragma once

#include "ui/UIFormController.h"
#include "views/account/Feedback.h"

namespace velmora {

// The ways to reach customer service.
class FeedbackFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;

 private:
  FeedbackView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

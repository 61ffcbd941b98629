/*
 * Fills in a title and a text each time the form opens; the view is bound once in OnInit, so
 * reopening only replaces the words.
 */
#include "ui/dialogs/PromptMessageFormController.h"

#include "engine/ui/Text.h"

namespace velmora {

void PromptMessageFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void PromptMessageFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto message = OpenedWith<PromptMessageParam>(userData);
  // Without parameters the form closes before the view is touched.
  if (!message) return Close();
  m_View.Title->SetText(message->Title);
  m_View.Content->SetText(message->Content);
}

PromptMessageFormController::Parameters PromptMessageFormController::Sample() {
  return PromptMessageParam{"Orders", FormControllerRegistry::kLongSampleText};
}

}  // namespace velmora

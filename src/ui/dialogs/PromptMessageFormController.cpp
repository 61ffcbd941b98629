#include "ui/dialogs/PromptMessageFormController.h"

#include "engine/ui/Text.h"

namespace velmora {

void PromptMessageFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto message = OpenedWith<PromptMessageParam>(userData);
  if (!message) return Close();
  RC().Get<Text>("Title")->SetText(message->Title);
  RC().Get<Text>("Content")->SetText(message->Content);
}

PromptMessageFormController::Parameters PromptMessageFormController::Sample() {
  return PromptMessageParam{"Orders", FormControllerRegistry::kLongSampleText};
}

}  // namespace velmora

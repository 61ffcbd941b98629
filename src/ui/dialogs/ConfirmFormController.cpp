#include "ui/dialogs/ConfirmFormController.h"

#include "core/services/localization/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

void ConfirmFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<ConfirmParameters>(userData);
  if (!found) return Close();
  const ConfirmParameters& question = *found;
  ShowText("Title", question.Title, "UIPrefabPopupDynamicTitle");
  ShowText("Description", question.Description, "UIPrefabPopupDynamicContent");
  ShowText("CancelLabel", question.Cancel, "UIPrefabButton3");
  ShowText("ConfirmLabel", question.Confirm, "UIPrefabButton5");
  AnswerWith("Cancel", question.OnCancel);
  AnswerWith("Confirm", question.OnConfirm);
}

void ConfirmFormController::ShowText(std::string_view element, const ShownText& text, std::string_view defaultKey) {
  RC().Get<Text>(element)->SetText(text.Empty() ? ShownText(Localize(defaultKey)) : text);
}

void ConfirmFormController::AnswerWith(std::string_view button, const Action& answer) {
  WhileOpen().Listen(RC().Get<Button>(button)->OnClick, this, [this, answer] {
    answer();
    // The answer may have closed every form, this one included.
    if (IsOpen()) CloseDontTrigerGuide();
  });
}

ConfirmFormController::Parameters ConfirmFormController::Sample() {
  return ConfirmParameters(FormControllerRegistry::kLongSampleText, {});
}

}  // namespace velmora

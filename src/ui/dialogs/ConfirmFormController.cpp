/*
 * Fills the question form from its parameters at each opening and runs the chosen answer before
 * closing. OnInit binds the view once; OnOpen then sets the texts, with localized defaults for
 * empty ones, and attaches both answers for that opening alone.
 */
#include "ui/dialogs/ConfirmFormController.h"

#include "core/services/localization/Localize.h"
#include "views/ui/Confirm.h"

namespace velmora {

ConfirmFormController::ConfirmFormController() : m_View(std::make_unique<ConfirmView>()) {}
ConfirmFormController::~ConfirmFormController() = default;

void ConfirmFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  // RC() is valid only after the base OnInit has found the collector.
  m_View->Bind(RC());
}

void ConfirmFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<ConfirmParameters>(userData);
  // Leaves before any answer is attached, since there is no question to show.
  if (!found) return Close();
  const ConfirmParameters& question = *found;
  ShowText(m_View->Title, question.Title, "UIPrefabPopupDynamicTitle");
  ShowText(m_View->Description, question.Description, "UIPrefabPopupDynamicContent");
  ShowText(m_View->CancelLabel, question.Cancel, "UIPrefabButton3");
  ShowText(m_View->ConfirmLabel, question.Confirm, "UIPrefabButton5");
  AnswerWith(m_View->Cancel, question.OnCancel);
  AnswerWith(m_View->Confirm, question.OnConfirm);
}

void ConfirmFormController::ShowText(const Handle<Text>& element, const ShownText& text, std::string_view defaultKey) {
  element->SetText(text.Empty() ? ShownText(Localize(defaultKey)) : text);
}

void ConfirmFormController::AnswerWith(const Handle<Button>& button, const Action& answer) {
  // The listener keeps its own copy of the answer and ends with this opening, so a reused instance
  // does not run the answers of an earlier question.
  WhileOpen().Listen(button->OnClick, this, [this, answer] {
    answer();
    // The answer may have closed every form, this one included.
    if (IsOpen()) CloseDontTrigerGuide();
  });
}

ConfirmFormController::Parameters ConfirmFormController::Sample() {
  return ConfirmParameters(FormControllerRegistry::kLongSampleText, {});
}

}  // namespace velmora

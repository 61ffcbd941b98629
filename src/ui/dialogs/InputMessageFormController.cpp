/*
 * Shows a field with its first text and a length counter, and hands the text to the caller's
 * callback on confirmation. OnOpen copies the parameters into m_Param before the rest uses them,
 * because the wait, the validator and the counter read them there. The OK button follows edits:
 * OnTextChanged enables it when the wait is over and the field holds something.
 */
#include "ui/dialogs/InputMessageFormController.h"

#include "base/Format.h"
#include "core/framework/TextUtility.h"

namespace velmora {

void InputMessageFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BtnClose->OnClick.Add(this, &Self::Close);
  m_View.Mask->OnClick.Add(this, &Self::Close);
  m_View.BtnOK->OnClick.Add(this, &Self::Confirm);
  m_View.InputField->OnValidateInput = InputField::Validator(this, &Self::Validate);
  m_View.InputField->OnValueChanged.Add(this, &Self::OnTextChanged);
}

void InputMessageFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<InputMessageOpenParam>(userData);
  if (!param) return Close();
  m_Param = *param;
  m_Param.CountTime > 0 ? StartCoolDown() : EndCoolDown();
  m_View.Title->SetText(m_Param.Title);
  std::visit([this](const auto& words) { m_View.InputField->SetTextWithoutNotify(words); }, m_Param.Content);
  // The text was set without notice, so OnTextChanged has not run: the button stays off until the
  // first edit, and the counter is filled by hand.
  m_View.BtnOK->SetEnable(false);
  ShowLength();
}

void InputMessageFormController::OnClose(const UserData& userData) {
  m_View.LabTime.Get<CommonTimer>()->StopTimer();
  m_View.LabTime.Object()->SetActive(false);
  UGuiFormController::OnClose(userData);
}

void InputMessageFormController::StartCoolDown() {
  m_Editable = false;
  m_View.BtnOKText.Object()->SetActive(false);
  m_View.LabTime.Object()->SetActive(true);
  const auto timer = m_View.LabTime.Get<CommonTimer>();  // a CommonTimer on the text, by with= in the template
  timer->StartTimer(static_cast<float>(m_Param.CountTime));
  timer->OnFinish = Action(this, &Self::EndCoolDown);
}

void InputMessageFormController::EndCoolDown() {
  m_Editable = true;
  m_View.BtnOKText.Object()->SetActive(true);
}

// Measures the text without the typed character: with a limit of 200, a count of 199 lets one more
// in, and at 200 the answer is 0, which drops it.
char32_t InputMessageFormController::Validate(const std::string& text, int, char32_t typed) const {
  return Utility::GetByteCount(text) < m_Param.CharLimit ? typed : 0;
}

void InputMessageFormController::OnTextChanged() {
  ShowLength();
  m_View.BtnOK->SetEnable(m_Editable && !m_View.InputField->GetText().empty());
}

void InputMessageFormController::ShowLength() {
  m_View.CharLength->SetText(Format("{0}/{1}", Utility::GetByteCount(m_View.InputField->GetText()), m_Param.CharLimit));
}

void InputMessageFormController::Confirm() {
  // The callback gets the text while the form is still open.
  m_Param.ConfirmCallback(m_View.InputField->GetText());
  Close();
}

InputMessageFormController::Parameters InputMessageFormController::Sample() {
  return InputMessageOpenParam{"Notice", FormControllerRegistry::kLongSampleText, {}, 30, 200};
}

}  // namespace velmora

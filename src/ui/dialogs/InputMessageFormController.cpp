#include "ui/dialogs/InputMessageFormController.h"

#include "base/Format.h"
#include "core/framework/TextUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace velmora {

void InputMessageFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_Input = RC().Get<InputField>("InputField");
  m_Ok = RC().Get<CommonButton>("BtnOK");
  m_CoolDown = RC().Get<CommonTimer>("LabTime");

  RC().Get<Button>("BtnClose")->OnClick.Add(this, &Self::Close);
  RC().Get<Button>("Mask")->OnClick.Add(this, &Self::Close);
  m_Ok->OnClick.Add(this, &Self::Confirm);
  m_Input->OnValidateInput = InputField::Validator(this, &Self::Validate);
  m_Input->OnValueChanged.Add(this, &Self::OnTextChanged);
}

void InputMessageFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<InputMessageOpenParam>(userData);
  if (!param) return Close();
  m_Param = *param;
  m_Param.CountTime > 0 ? StartCoolDown() : EndCoolDown();
  RC().Get<Text>("Title")->SetText(m_Param.Title);
  std::visit([this](const auto& words) { m_Input->SetTextWithoutNotify(words); }, m_Param.Content);
  m_Ok->SetEnable(false);
  ShowLength();
}

void InputMessageFormController::OnClose(const UserData& userData) {
  m_CoolDown->StopTimer();
  m_CoolDown->Object().SetActive(false);
  UGuiFormController::OnClose(userData);
}

void InputMessageFormController::StartCoolDown() {
  m_Editable = false;
  RC().Get("BtnOKText")->SetActive(false);
  m_CoolDown->Object().SetActive(true);
  m_CoolDown->StartTimer(static_cast<float>(m_Param.CountTime));
  m_CoolDown->OnFinish = Action(this, &Self::EndCoolDown);
}

void InputMessageFormController::EndCoolDown() {
  m_Editable = true;
  RC().Get("BtnOKText")->SetActive(true);
}

char32_t InputMessageFormController::Validate(const std::string& text, int, char32_t typed) const {
  return Utility::GetByteCount(text) < m_Param.CharLimit ? typed : 0;
}

void InputMessageFormController::OnTextChanged() {
  ShowLength();
  m_Ok->SetEnable(m_Editable && !m_Input->GetText().empty());
}

void InputMessageFormController::ShowLength() {
  RC().Get<Text>("CharLength")
      ->SetText(Format("{0}/{1}", Utility::GetByteCount(m_Input->GetText()), m_Param.CharLimit));
}

void InputMessageFormController::Confirm() {
  m_Param.ConfirmCallback(m_Input->GetText());
  Close();
}

InputMessageFormController::Parameters InputMessageFormController::Sample() {
  return InputMessageOpenParam{"Notice", FormControllerRegistry::kLongSampleText, {}, 30, 200};
}

}  // namespace velmora

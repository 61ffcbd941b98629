#include "ui/dialogs/DialogFormController.h"

#include "base/Log.h"
#include "core/framework/BaseComponent.h"
#include "core/framework/GameCore.h"
#include "core/services/localization/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

void DialogFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto params = OpenedWith<DialogParams>(userData);
  if (!params) {
    Log::Warning("DialogParams is invalid.");
    return Close();
  }
  m_Params = *params;
  RC().Get<Text>("Title")->SetText(m_Params.Title);
  RC().Get<Text>("Message")->SetText(m_Params.Message);
  if (m_Params.PauseGame) GameCore::Base().PauseGame();
  SetUpButton("Confirm", m_Params.Mode >= 1, m_Params.ConfirmText, "Dialog.ConfirmButton", m_Params.OnClickConfirm);
  SetUpButton("Cancel", m_Params.Mode >= 2, m_Params.CancelText, "Dialog.CancelButton", m_Params.OnClickCancel);
  SetUpButton("Other", m_Params.Mode >= 3, m_Params.OtherText, "Dialog.OtherButton", m_Params.OnClickOther);
}

void DialogFormController::SetUpButton(const std::string& name, bool shown, const ShownText& label,
                                       std::string_view defaultKey, const DialogParams::Answer& answer) {
  RC().Get(name)->SetActive(shown);
  RC().Get<Text>(name + "Label")->SetText(label.Empty() ? ShownText(Localize(defaultKey)) : label);
  WhileOpen().Listen(RC().Get<Button>(name)->OnClick, this, [this, answer, data = m_Params.UserData] {
    Close();
    answer(data);
  });
}

void DialogFormController::OnClose(const UserData& userData) {
  if (std::exchange(m_Params, {}).PauseGame) GameCore::Base().ResumeGame();
  UGuiFormController::OnClose(userData);
}

}  // namespace velmora

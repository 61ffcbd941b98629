/*
 * Shows a message with up to three buttons and can pause the game while it is open. OnOpen keeps a
 * copy of the parameters, which OnClose needs to know whether to resume, and each button closes
 * the form before it gives its answer.
 */
#include "ui/dialogs/DialogFormController.h"

#include "base/Log.h"
#include "core/framework/BaseComponent.h"
#include "core/framework/GameCore.h"
#include "core/services/localization/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

void DialogFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void DialogFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto params = OpenedWith<DialogParams>(userData);
  if (!params) {
    Log::Warning("DialogParams is invalid.");
    return Close();
  }
  m_Params = *params;
  m_View.Title->SetText(m_Params.Title);
  m_View.Message->SetText(m_Params.Message);
  // Comes after the check for missing parameters, so a form that leaves at once has not paused
  // anything. OnClose makes the matching call.
  if (m_Params.PauseGame) GameCore::Base().PauseGame();
  // Mode is the number of buttons shown, in the order confirm, cancel, other: 2 passes the first
  // two tests and hides the third button.
  SetUpButton(m_View.Confirm, m_View.ConfirmLabel, m_Params.Mode >= 1, m_Params.ConfirmText, "Dialog.ConfirmButton",
              m_Params.OnClickConfirm);
  SetUpButton(m_View.Cancel, m_View.CancelLabel, m_Params.Mode >= 2, m_Params.CancelText, "Dialog.CancelButton",
              m_Params.OnClickCancel);
  SetUpButton(m_View.Other, m_View.OtherLabel, m_Params.Mode >= 3, m_Params.OtherText, "Dialog.OtherButton",
              m_Params.OnClickOther);
}

void DialogFormController::SetUpButton(const Handle<Button>& button, const Handle<Text>& labelText, bool shown,
                                       const ShownText& label, std::string_view defaultKey,
                                       const DialogParams::Answer& answer) {
  button->Object().SetActive(shown);
  labelText->SetText(label.Empty() ? ShownText(Localize(defaultKey)) : label);
  // Answer and data are copied into the listener because OnClose empties m_Params, and the answer
  // is called after Close.
  WhileOpen().Listen(button->OnClick, this, [this, answer, data = m_Params.UserData] {
    Close();
    answer(data);
  });
}

void DialogFormController::OnClose(const UserData& userData) {
  // Takes the flag and clears the parameters in one step, so a closed form does not hold on to its
  // answers and user data.
  if (std::exchange(m_Params, {}).PauseGame) GameCore::Base().ResumeGame();
  UGuiFormController::OnClose(userData);
}

}  // namespace velmora

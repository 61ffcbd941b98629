#pragma once

#include <string>

#include "engine/text/Markup.h"
#include "ui/UIFormController.h"
#include "views/ui/Dialog.h"

namespace velmora {

// An empty label shows the default one. Each callback gets `UserData`, after the dialog has closed.
struct DialogParams {
  using Answer = Delegate<void(const std::string&)>;

  // The number of buttons: confirm, then cancel, then the other one.
  int Mode = 1;
  ShownText Title = {};
  ShownText Message = {};
  bool PauseGame = false;
  ShownText ConfirmText = {};
  Answer OnClickConfirm = {};
  ShownText CancelText = {};
  Answer OnClickCancel = {};
  ShownText OtherText = {};
  Answer OnClickOther = {};
  std::string UserData = {};
};

// A message with up to three buttons. It has no form id, so it is opened by its template's name.
class DialogFormController : public UGuiFormController {
 public:
  using Parameters = DialogParams;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void SetUpButton(const Handle<Button>& button, const Handle<Text>& labelText, bool shown, const ShownText& label,
                   std::string_view defaultKey, const DialogParams::Answer& answer);

  DialogParams m_Params;
  DialogView m_View;
};

}  // namespace velmora

#pragma once

#include <memory>
#include <vector>

#include "game/network/MessageDispatcher.h"
#include "messages/Player.h"
#include "models/mail/MailScreenParams.h"
#include "ui/UIFormController.h"
#include "views/social/SLGCreateMailLetter.h"

namespace velmora {

class SelectContacts;

// A new letter to one player. The name is checked with the server before the letter goes.
class SLGCreateMailLetterFormController : public UGuiFormController {
 public:
  using Parameters = OpenCreateLetterUIParam;
  static Parameters Sample();

  SLGCreateMailLetterFormController();
  ~SLGCreateMailLetterFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override;

  // The picker's choice.
  void SetContact(const LetterParameter& contact);

  using Handles = Messages<Msg::NsCheckName>;
  void On(const Msg::NsCheckName& answer);

 private:
  using Self = SLGCreateMailLetterFormController;

  void CloseUI() { Close(); }
  void OnOpenContacts();
  void OnSendLetter();

  LetterParameter m_LetterParameter;
  Parameters m_OpenCreateLetterUiParam;
  std::unique_ptr<SelectContacts> m_SelectContactsObj;
  std::vector<LetterParameter> m_RecentContactsList;
  SLGCreateMailLetterView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

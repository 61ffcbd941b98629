#pragma once

#include <string>

#include "game/network/MessageDispatcher.h"
#include "social/alliance/NameChecks.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueChangeName.h"

namespace velmora {

class CommonInputField;
class Image;

// Renames the alliance (true) or changes its tag (false), for an item.
class LeagueChangeNameFormController : public UGuiFormController {
 public:
  using Parameters = bool;
  static Parameters Sample() { return true; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  using Handles = Messages<Msg::NsCheckNameVaild, Msg::NsCheckShortNameVaild>;
  void On(const Msg::NsCheckNameVaild& answer);
  void On(const Msg::NsCheckShortNameVaild& answer);

 private:
  void NameInputDeselect();
  void ShortNameInputDeselect();
  void BtnOkClick();
  void SetCheck(const Handle<Image>& mark, bool ok);

  bool m_NameValid = true;
  bool m_ShortNameValid = true;
  NameChecks m_NamesAsked;
  NameChecks m_ShortNamesAsked;
  // Whether the cost could be paid when the form opened, for each mode.
  bool m_ChangeNameMoneyEnough = false;
  bool m_ChangeShortNameMoneyEnough = false;
  bool isChangeName = true;
  std::string m_ErrKey;
  LeagueChangeNameView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

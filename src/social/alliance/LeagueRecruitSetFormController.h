#pragma once

#include <string>

#include "game/network/MessageDispatcher.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueRecruitSet.h"

namespace velmora {

class CommonButton;

// Who may join: the least power, and whether the alliance approves each applicant. The controls wake when the server
// has told the conditions, and Save sends only a change.
class LeagueRecruitSetFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  using Handles = Messages<Msg::NsSyncApplyConditon>;
  void On(const Msg::NsSyncApplyConditon& conditions);

  // What the field keeps of a typed text: a number clamped to 0 … 2,147,483,647, or nothing for a text that is none.
  static std::optional<int> ParseLimit(const std::string& text);

 private:
  void Clear();
  void OnValueChanged(const std::string& text);
  void OnOpenRecruitClick();
  void OnNeedApplyClick();
  void RefleshNeedConfim();
  void CheckChange();
  void OnChangeClick();

  int BattlePowerLmt = 0;
  bool bNeedConfim = false;
  int BattlePowerLmt_Bak = 0;
  bool bNeedConfim_Bak = false;
  bool m_bShow = false;
  Scope m_WhileShown;
  LeagueRecruitSetView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

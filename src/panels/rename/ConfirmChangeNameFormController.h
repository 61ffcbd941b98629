#pragma once

#include "panels/rename/ConfirmChangeNameParam.h"
#include "ui/UIFormController.h"
#include "views/account/ConfirmChangeName.h"

namespace velmora {

class CommonButton;
class InputField;

// Asks for a new name: the admiral's, a fleet's, or a remark on an ally.
class ConfirmChangeNameFormController : public UGuiFormController {
 public:
  using Param = ConfirmChangeNameParam;
  using Parameters = Param;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override;

  // Counts down the seconds until the next rename is allowed.
  void SetLastTime(int64_t totalTime, int64_t needTime);
  // Ends a wait that is known to be over already.
  void AllowConfirm() { RefreshTime(); }

 private:
  using Self = ConfirmChangeNameFormController;

  void NameEndEdit(const std::string& text);
  void OnCnfirm();
  void RefleshCost();
  bool ShowCost();
  void RefreshTime();

  Param m_Param;
  bool m_IsCoolingDown = false;
  ConfirmChangeNameView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

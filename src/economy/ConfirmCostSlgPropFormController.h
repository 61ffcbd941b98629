#pragma once

#include "panels/params/ConfirmCostParam.h"
#include "ui/UIFormController.h"
#include "views/economy/ConfirmCostSlgProp.h"

namespace velmora {

// Asks before an action that costs items, or their price when the bag lacks them.
class ConfirmCostSlgPropFormController : public UGuiFormController {
 public:
  using Param = ConfirmCostParam;
  using Parameters = Param;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void RefreshCost();
  void Confirm();

  Param m_Param;
  ConfirmCostSlgPropView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

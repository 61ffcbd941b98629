#pragma once

#include "base/Scope.h"
#include "panels/params/RewardShowParameters.h"
#include "ui/UIFormController.h"
#include "views/economy/ShowRewards.h"

namespace velmora {

class Text;

// The goods of one drop under a title.
class ShowRewardsFormController : public UGuiFormController {
 public:
  using Param = ShowRewardsParam;
  using Parameters = ShowRewardsParam;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  Scope m_Cells;
  ShowRewardsView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

#pragma once

#include "panels/params/RewardShowParameters.h"
#include "ui/UIFormController.h"
#include "views/economy/RewardShow.h"

namespace velmora {

// What the player has received, marking what is new.
class RewardShowFormController : public UGuiFormController {
 public:
  using Parameters = RewardShowParameters;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  RewardShowView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

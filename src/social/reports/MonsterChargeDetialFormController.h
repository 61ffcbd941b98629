#pragma once

#include "ui/UIFormController.h"
#include "views/social/MonsterChargeDetial.h"

namespace velmora {

// A pirate fleet of the running wave, by the id of its warning.
class MonsterChargeDetialFormController : public UGuiFormController {
 public:
  // The id of the pirate's warning.
  using Parameters = int64_t;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = MonsterChargeDetialFormController;

  void GoJump();

  int64_t m_ArmyId = 0;
  MonsterChargeDetialView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

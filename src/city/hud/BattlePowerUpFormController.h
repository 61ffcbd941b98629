#pragma once

#include "ui/UIFormController.h"
#include "views/city/BattlePowerUp.h"

namespace velmora {

class Text;

// A toast that counts the player's combat power from its old value to the new one.
class BattlePowerUpFormController : public UGuiFormController, public IShieldSimpleBlur {
 public:
  struct Parameter {
    static Parameter Fill(int oriPower, int newPower) { return {.OriPower = oriPower, .NewPower = newPower}; }

    int OriPower = 0;
    int NewPower = 0;
  };
  using Parameters = Parameter;
  static Parameters Sample();  // a captain's power after a level-up

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  // Counts from one value to the other, then closes the toast.
  void DoBattlePowerAni(int oriPower, int newPower);

  BattlePowerUpView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

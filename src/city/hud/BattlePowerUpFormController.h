#pragma once

#include "ui/UIFormController.h"

namespace velmora {

// A toast that counts the player's combat power from its old value to the new one.
class BattlePowerUpFormController : public UGuiFormController, public IShieldSimpleBlur {
 public:
  struct Parameter {
    int OriPower = 0;
    int NewPower = 0;
  };

  void OnOpen(const UserData& userData) override;
};

}  // namespace velmora

#pragma once

#include "panels/params/RewardShowParameters.h"
#include "ui/UIFormController.h"

namespace velmora {

// What the player has received, marking what is new.
class RewardShowFormController : public UGuiFormController {
 public:
  using Parameters = RewardShowParameters;
  static Parameters Sample();

  void OnOpen(const UserData& userData) override;
};

}  // namespace velmora

#pragma once

#include "ui/UIFormController.h"

namespace velmora {

// The great king's own page: a title and the way back, for now.
class KingCityGreatKingFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
};

}  // namespace velmora

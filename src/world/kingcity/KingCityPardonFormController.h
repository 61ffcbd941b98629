#pragma once

#include "ui/UIFormController.h"

namespace velmora {

// The pardons: a title and the way back, for now.
class KingCityPardonFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
};

}  // namespace velmora

#pragma once

#include "ui/UIFormController.h"
#include "views/world/KingCityGreatKing.h"

namespace velmora {

// The great king's own page: a title and the way back, for now.
class KingCityGreatKingFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;

 private:
  KingCityGreatKingView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

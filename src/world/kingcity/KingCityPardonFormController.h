#pragma once

#include "ui/UIFormController.h"
#include "views/world/KingCityPardon.h"

namespace velmora {

// The pardons: a title and the way back, for now.
class KingCityPardonFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;

 private:
  KingCityPardonView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

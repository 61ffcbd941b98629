#pragma once

#include "ui/UIFormController.h"
#include "views/world/CruiseLiner.h"

namespace velmora {

// The card of a cruise liner at sea: its ship, the ship's figures, its rarity and the tax it charges.
class CruiseLinerFormController : public UGuiFormController {
 public:
  // A row of Localcruiseship.
  using Parameters = int;
  static Parameters Sample() { return 1; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  CruiseLinerView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

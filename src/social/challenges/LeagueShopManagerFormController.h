#pragma once

#include "ui/UIFormController.h"
#include "views/social/LeagueShopManager.h"

namespace velmora {

// The frame of an alliance goods list: the alliance's points, an empty list and a way back. The goods themselves are
// bought in the shop's alliance page, which the alliance's harbour opens; nothing opens this form.
class LeagueShopManagerFormController : public UGuiFormController {
 public:
  using Self = LeagueShopManagerFormController;

  void OnInit(const UserData& userData, UIForm& form) override;

 private:
  LeagueShopManagerView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

#pragma once

#include "ui/UIFormController.h"
#include "views/buildings/DefensePutOutFire.h"

namespace velmora {

// Shown while the city burns. AutoPopupUIMgr opens it, and closes it when the fire is out.
class DefensePutOutFireFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;

 private:
  DefensePutOutFireView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

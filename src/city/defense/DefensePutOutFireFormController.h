#pragma once

#include "ui/UIFormController.h"

namespace velmora {

// Shown while the city burns. AutoPopupUIMgr opens it, and closes it when the fire is out.
class DefensePutOutFireFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
};

}  // namespace velmora

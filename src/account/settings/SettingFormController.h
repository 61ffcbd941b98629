#pragma once

#include "ui/UIFormController.h"

namespace velmora {

// The sound and music switches. Sound off silences the music too.
class SettingFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void Refresh();
};

}  // namespace velmora

#pragma once

#include "ui/UIFormController.h"
#include "views/account/Setting.h"

namespace velmora {

// The sound and music switches. Sound off silences the music too.
class SettingFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void Refresh();
  SettingView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

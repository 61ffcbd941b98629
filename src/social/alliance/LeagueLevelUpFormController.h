#pragma once

#include "game/network/MessageDispatcher.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueLevelUp.h"

namespace velmora {

// Shown when the alliance reaches a new level; it closes when its effect has played.
class LeagueLevelUpFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  LeagueLevelUpView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

#pragma once

#include "game/network/MessageDispatcher.h"
#include "ui/UIFormController.h"

namespace velmora {

// Shown when the alliance reaches a new level; it closes when its effect has played.
class LeagueLevelUpFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
};

}  // namespace velmora

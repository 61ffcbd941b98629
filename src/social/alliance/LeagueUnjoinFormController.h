#pragma once

#include <array>
#include <memory>

#include "panels/params/LeagueUnjoinTab.h"
#include "ui/UIFormController.h"

namespace velmora {

// The small question: found an alliance, or join one.
class LeagueUnjoinFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
};

}  // namespace velmora

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "base/Scope.h"
#include "data/TableConst.h"
#include "panels/league/LeagueMemberTab.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueLeave.h"

namespace velmora {

// Asks before the player leaves the alliance.
class LeagueLeaveFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  LeagueLeaveView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/Scope.h"
#include "game/network/MessageDispatcher.h"
#include "messages/LeagueServices.h"
#include "messages/LeagueSettings.h"
#include "panels/league/LeagueMemberTab.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueClassChange.h"

namespace velmora {

// Confirms a promotion or a demotion, with the badges of the rank now and after.
class LeagueClassChangeFormController : public UGuiFormController {
 public:
  struct Param {
    LeagueMember::Param m_Member;
    bool m_bUpgrade = true;
  };
  using Parameters = Param;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void SetBadge(const Handle<Image>& image, int authority);
  void OnConfirm();

  std::optional<Param> m_Param;
  LeagueClassChangeView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

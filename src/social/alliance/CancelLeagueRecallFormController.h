#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/Scope.h"
#include "game/network/MessageDispatcher.h"
#include "messages/LeagueServices.h"
#include "messages/LeagueSettings.h"
#include "panels/league/LeagueMemberTab.h"
#include "social/alliance/LeagueRecallInfoFormController.h"
#include "ui/UIFormController.h"
#include "views/social/CancelLeagueRecall.h"

namespace velmora {

// The president's view of his recall, from which he calls it off.
class CancelLeagueRecallFormController : public LeagueRecallInfoFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;

 private:
  CancelLeagueRecallView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

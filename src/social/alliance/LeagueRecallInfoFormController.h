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
#include "views/social/LeagueRecallInfo.h"

namespace velmora {

class CommonTimer;

// How long the recall of the president still runs; it closes when the time is up.
class LeagueRecallInfoFormController : public UGuiFormController {
 public:
  using Parameters = int64_t;
  static Parameters Sample() { return 3 * 3600 + 125; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  int64_t TimeLeft() const { return m_TimeLeft; }

 protected:
  void OnTick();

  Handle<CommonTimer> m_Timer;
  int64_t m_TimeLeft = 0;

 private:
  LeagueRecallInfoView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

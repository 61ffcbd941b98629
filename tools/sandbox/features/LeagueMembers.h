#pragma once

#include <map>

#include "base/DateTime.h"
#include "messages/LeagueMembers.h"
#include "messages/LeagueServices.h"
#include "sandbox/Archive.h"
#include "sandbox/features/Leagues.h"

namespace velmora::sandbox {

// How long an application waits for an answer, and how long a recall gives the president to come back.
constexpr int64_t kApplicationLasts = 3 * kTicksPerDay;
constexpr int64_t kRecallLasts = 24 * kTicksPerHour;

struct Roster {
  struct Recall {
    int64_t Until = 0;
    // The member who asked for it, and who takes the helm when it runs out.
    int64_t By = 0;
    VELMORA_SAVED(Until, By)
  };

  // By player id: when the application lapses.
  std::map<int64_t, int64_t> ApplyUntil;
  // By member: the ticks of the last change of the remark.
  std::map<int64_t, int64_t> RemarkTicks;
  // By alliance.
  std::map<int64_t, Recall> Recalls;
  VELMORA_SAVED(ApplyUntil, RemarkTicks, Recalls)
};

Roster& RosterOf(Player& player);
Msg::NsLeagueApplicants Applicants(Player& player, League& league);
Msg::NsRespondLeagueRecall RecallTicks(Player& player, const Msg::NcReqLeagueRecallTicks& = {});

}  // namespace velmora::sandbox

#pragma once

#include "base/Enum.h"

namespace velmora {

// The tabs of the form LeagueMain, in the order of their buttons. Num: none shown.
VELMORA_ENUM(ELeagueMainTab, Info, Member, War, Help, Num);

// The user data of the form LeagueMain, which opens without it as well.
struct LeagueMainParam {
  // The row of Kingcitygivereward that the great king hands out to members; 0 for the plain window.
  int GreatKingRewardId = 0;
  ELeagueMainTab LeagueTabType = ELeagueMainTab::Info;
};

// Tells the alliance member picker what its rows' buttons do.
struct MembersFormControllerParam {
  VELMORA_NESTED_ENUM(EPurpose, Transport, Reinforce);

  explicit MembersFormControllerParam(EPurpose purpose) : Purpose(purpose) {}

  EPurpose Purpose = EPurpose::Transport;
};

}  // namespace velmora

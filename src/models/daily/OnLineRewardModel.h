#pragma once

#include "models/ServerModel.h"

namespace velmora {

// The chain of chests that open one after another while the player is online. A box is a row of Onlinecollectionbox.
class OnLineRewardModel : public ServerModel<OnLineRewardModel> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcRewardTreasureChest(int32_t tableId);

  struct EAOnlineRewardStateChange : HotfixGameEventArgs<EAOnlineRewardStateChange> {};

  // Seconds until the current box can be claimed; 0 or less when it can.
  int64_t GetTimeLeft() const;

  using Handles = Messages<Msg::NsTreasureChestState>;
  void On(const Msg::NsTreasureChestState& message);

  int RoundNum = 0;
  int RewardTimes = 0;
  // The last claim, in server ticks, and its box.
  int64_t LastReceiveTime = 0;
  int LastRewardTableId = 0;
  // The current box and the seconds that it takes.
  int NextPickId = 0;
  int PickNeedTime = 0;
  // The item in it; 0 while the server names none.
  int RewardId = 0;
  int RewardNum = 0;

 protected:
  void OnClear() override { *this = {}; }
};

}  // namespace velmora

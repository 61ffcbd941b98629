#pragma once

#include <vector>

#include "messages/Daily.h"
#include "sandbox/Archive.h"

namespace velmora::sandbox {

class Player;

constexpr int kNotYet = -1;

struct DailyMission {
  int Progress = 0;
  bool Claimed = false;
  int64_t NextRefresh = 0;
  VELMORA_SAVED(Progress, Claimed, NextRefresh)
};

struct Tour {
  int64_t Start = kNotYet;
  int64_t Complete = kNotYet;
  std::vector<int> Ports;
  // The seconds that each leg took, or -1.
  std::vector<int64_t> UseTimes;
  VELMORA_SAVED(Start, Complete, Ports, UseTimes)
};

DailyMission& MissionOf(Player& player);
Msg::NsDailyMission MissionState(Player& player, bool receiveGift = false);
// The daily refresh: a new mission and a new tour.
void NewDay(Player& player);
// With its ports chosen.
Tour& TourOf(Player& player);
Msg::NsDailyTourCity TourState(Player& player);

}  // namespace velmora::sandbox

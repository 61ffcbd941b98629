#pragma once

#include <vector>

#include "models/ServerModel.h"

namespace velmora {

// The daily mission: a counter that leads to a gift.
class DailyMissionModel : public ServerModel<DailyMissionModel> {
 public:
  enum class ETaskState { Unfinished, Finished };
  enum class ETaskProgressType { Doing, ReceiveGift, Finished };

  struct DailyMissionGift {
    int id = 0;
    int num = 0;
  };

  // For the daily mission's screen.
  struct EAGetGift : HotfixGameEventArgs<EAGetGift> {};
  struct EARefresh : HotfixGameEventArgs<EARefresh> {};
  struct EARefreshRedNode : HotfixGameEventArgs<EARefreshRedNode> {};

  static void GetDailyMission();
  static void FireEvent();
  // Asks for the gift if it is due, and says whether it was.
  bool TryGetGift() const;
  void GetGift() const;

  ETaskProgressType GetTaskProgressType() const;
  // 0 once the mission is finished and may be done again.
  int GetProgress() const { return TaskState == ETaskState::Finished && TaskTimes > 0 ? 0 : TaskProgress; }

  using Handles = Messages<Msg::NsDailyMission, Msg::NsDailyTimer>;
  void On(const Msg::NsDailyMission& message);
  void On(const Msg::NsDailyTimer& message);

  // How many more times it may be done.
  int TaskTimes = 0;
  ETaskState TaskState = ETaskState::Unfinished;
  int TaskProgress = 0;
  std::vector<DailyMissionGift> Gifts;

 protected:
  void OnInit() override;
  void OnClear() override { *this = {}; }

 private:
  void AllReady() { GetDailyMission(); }
};

}  // namespace velmora

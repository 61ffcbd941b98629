/*
 * Keeps the server's last word on the daily mission and turns it into a stage, a badge and events
 * for the screens. The model asks for its data once UserInfo::EAInit fires; the answer overwrites
 * the fields, and GetTaskProgressType derives the stage from them. The claim goes through that
 * same stage, so badge and claim agree on when the gift is due.
 */
#include "models/daily/DailyMissionModel.h"

#include "data/TableConst.h"
#include "messages/Daily.h"
#include "messages/Player.h"
#include "messages/Session.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/player/RedDotModel.h"
#include "models/player/UserInfo.h"

namespace velmora {

void DailyMissionModel::OnInit() {
  ServerModel::OnInit();
  WhileAlive().Subscribe<UserInfo::EAInit>(this, &DailyMissionModel::AllReady);
}

void DailyMissionModel::GetDailyMission() { SendRequest(Msg::NcGetDailyMission()); }

void DailyMissionModel::FireEvent() {
  EARefresh::Fire();
  EARefreshRedNode::Fire();
}

bool DailyMissionModel::TryGetGift() const {
  if (GetTaskProgressType() != ETaskProgressType::ReceiveGift) return false;
  GetGift();
  return true;
}

// Sends the fields as they stand, without asking whether the gift is due; TryGetGift is the way in
// that checks first.
void DailyMissionModel::GetGift() const {
  const Msg::PbDailyMissionData data(
      {.TaskTimes = TaskTimes, .TaskState = static_cast<int>(TaskState), .TaskProgress = TaskProgress});
  SendRequest(Msg::NcGetDailyMissionGift({.Data = data}));
}

DailyMissionModel::ETaskProgressType DailyMissionModel::GetTaskProgressType() const {
  // Finished wins whatever the progress. Otherwise, with a goal of 5, a progress of 4 gives Doing
  // and 5 gives ReceiveGift.
  if (TaskState == ETaskState::Finished) return ETaskProgressType::Finished;
  const bool isDue = TaskState == ETaskState::Unfinished && TaskProgress >= GetIntConst(TableConst::DailyMissionGoal);
  return isDue ? ETaskProgressType::ReceiveGift : ETaskProgressType::Doing;
}

void DailyMissionModel::On(const Msg::NsDailyMission& message) {
  // A message without its record leaves the old state, gifts and badge untouched and raises no
  // event.
  if (!HasRecord(message, message.Data)) return;
  TaskTimes = message.Data->TaskTimes;
  TaskState = ETaskState{message.Data->TaskState};
  TaskProgress = message.Data->TaskProgress;
  Gifts.clear();
  for (const Msg::PbDailyMissionGift& gift : message.Gifts) Gifts.push_back({.id = gift.Id, .num = gift.Num});

  // Read only after the fields are set, since the stage is worked out from them.
  const bool isDue = GetTaskProgressType() == ETaskProgressType::ReceiveGift;
  ModelManager::Get<RedDotModel>().SetRedDotNumLocal(Msg::ERedDotId::DailyMissionNode, isDue ? 1 : 0);
  if (message.ReceiveGift) EAGetGift::Fire();
  FireEvent();
}

void DailyMissionModel::On(const Msg::NsDailyTimer& message) {
  if (message.TimerType == Msg::EDailyTimerType::DtDailyRefresh) ++TaskTimes;
}

}  // namespace velmora

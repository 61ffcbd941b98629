#pragma once

#include "messages/Forward.h"

namespace velmora {

// The requests that several screens send. None of them asks the player first.
class UIMsgHelper {
 public:
  // Without a free building queue it says so and sends nothing.
  static void SendUpgradeMsg(Msg::EBuildingType type, int pos);
  static void SendUpgradeImmediatelyMsg(Msg::EBuildingType type, int pos);
  static void SendBuildingUpgradeImediatelyMsg(Msg::EBuildingType type, int pos);
  // `subType` is the technology, the soldier type or the building type. Other queues are not cancelled here.
  static void SendCancelUpgrade(Msg::ESpeedUpTypeEnum queue, int subType, int pos = -1);
  static void QuickBuyBuildingQueueTime(int quickId);

  static void SendProduceSoldierMsg(Msg::ESoldierType type, int num, int tableId);
  static void ProduceSoldierImmediately(int tableId, int num);
  static void AccelerateProduceSoldierImmediately(Msg::ESoldierType type);

  static void ReceiveTaskReward(int taskId);
  static void ReceiveChapterTaskReward();
  static void SendReceveOnlineRewardMsg(int chestId);

  static void OpenCityTourUI();
  static void GetDailyTourCity();
  static void ReceiveCurrentTourCityReward();
};

}  // namespace velmora

/*
 * Gives screens one place from which to send requests about buildings, soldiers, tasks and daily
 * rewards. Most methods pass their arguments straight to a model's static function; the upgrade
 * methods first ask UserCity for a queue where one is needed. None returns a result, so a caller
 * can't tell from the call whether the request succeeded.
 */
#include "panels/helpers/UIMsgHelper.h"

#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Building.h"
#include "messages/College.h"
#include "messages/Daily.h"
#include "messages/Item.h"
#include "messages/Soldier.h"
#include "messages/Task.h"
#include "models/ModelManager.h"
#include "models/city/ProduceSoldierModel.h"
#include "models/city/UserCity.h"
#include "models/daily/DailyTourModel.h"
#include "models/daily/OnLineRewardModel.h"
#include "models/research/CollegeTech.h"
#include "models/tasks/TaskModel.h"

namespace velmora {
namespace {

using namespace Msg;

constexpr int kNoFreeQueueMessage = 1094;

}  // namespace

void UIMsgHelper::SendUpgradeMsg(EBuildingType type, int pos) {
  const int queue = ModelManager::Get<UserCity>().GetFreeQueue();
  // Queue 0 is a valid one; only a negative number means that none is free. The player then sees a
  // message and no request is sent.
  if (queue < 0) return ErrorCodeManager::ShowMessage(kNoFreeQueueMessage);
  UserCity::NcBuildingUpgrade(queue, type, pos);
}

void UIMsgHelper::SendUpgradeImmediatelyMsg(EBuildingType type, int pos) {
  // Uses the queue that belongs to this building type, not a free one as in SendUpgradeMsg.
  UserCity::NcImmediatelyUpgrade(pos, ModelManager::Get<UserCity>().GetBuildingQueueIndex(type));
}

void UIMsgHelper::SendBuildingUpgradeImediatelyMsg(EBuildingType type, int pos) {
  UserCity::NCBuildingImmediatelyUpgradeWithOutQueue(type, pos);
}

// The queue decides what subType means: it goes unchanged to CollegeTech, or is cast to a soldier
// or building type. The position matters only for buildings, and other queues send nothing.
void UIMsgHelper::SendCancelUpgrade(ESpeedUpTypeEnum queue, int subType, int pos) {
  using enum ESpeedUpTypeEnum;
  switch (queue) {
    case SuTechnology: return CollegeTech::TechnologyUpgradeCancel(subType);
    case SuProduceSoldier: return ProduceSoldierModel::NcCancelProcudeSoldier(static_cast<ESoldierType>(subType));
    case SuBuilding: return UserCity::NcBuildingUpgradeCancel(static_cast<EBuildingType>(subType), pos);
    default: return;
  }
}

void UIMsgHelper::QuickBuyBuildingQueueTime(int quickId) { UserCity::NcBuyBuildingQueueTime(quickId); }

void UIMsgHelper::SendProduceSoldierMsg(ESoldierType type, int num, int tableId) {
  ProduceSoldierModel::NcProduceSoldier(type, num, tableId);
}

// The table id comes before the number here, but after it in SendProduceSoldierMsg. Both are plain
// ints, so the compiler won't notice a swap.
void UIMsgHelper::ProduceSoldierImmediately(int tableId, int num) {
  ProduceSoldierModel::NcProduceSoldierImmediately(tableId, num);
}

void UIMsgHelper::AccelerateProduceSoldierImmediately(ESoldierType type) {
  ProduceSoldierModel::NcAccelerateProduceSoldierImmediately(type);
}

// Returns before any outcome is known here; GuideMgr starts its reward effect right after this
// call.
void UIMsgHelper::ReceiveTaskReward(int taskId) { TaskModel::NcTaskReward(taskId); }

void UIMsgHelper::ReceiveChapterTaskReward() { TaskModel::NcChapterTaskReward(); }

void UIMsgHelper::SendReceveOnlineRewardMsg(int chestId) { OnLineRewardModel::NcRewardTreasureChest(chestId); }

// Opens no form itself, but only calls the model.
void UIMsgHelper::OpenCityTourUI() { DailyTourModel::NcDailyTourFirstOpen(); }

void UIMsgHelper::GetDailyTourCity() { DailyTourModel::NcGetDailyTourCity(); }

void UIMsgHelper::ReceiveCurrentTourCityReward() { DailyTourModel::NcGetDailyTourGiftPerDay(); }

}  // namespace velmora

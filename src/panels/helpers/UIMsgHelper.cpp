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
#include "models/city/UserCity.h"
#include "models/research/CollegeTech.h"

namespace velmora {
namespace {

using namespace Msg;

constexpr int kNoFreeQueueMessage = 1094;

void Send(const Packet& request) { HotfixMain::NetHelper().Send(request); }

}  // namespace

void UIMsgHelper::SendUpgradeMsg(EBuildingType type, int pos) {
  const int queue = ModelManager::Get<UserCity>().GetFreeQueue();
  if (queue < 0) return ErrorCodeManager::ShowMessage(kNoFreeQueueMessage);
  Send(NcBuildingUpgrade({.QueueIndex = queue, .BuildIngType = type, .Pos = pos}));
}

void UIMsgHelper::SendUpgradeImmediatelyMsg(EBuildingType type, int pos) {
  Send(NcImmediatelyUpgrade({.Pos = pos, .QueueIndex = ModelManager::Get<UserCity>().GetBuildingQueueIndex(type)}));
}

void UIMsgHelper::SendBuildingUpgradeImediatelyMsg(EBuildingType type, int pos) {
  Send(NCBuildingImmediatelyUpgradeWithOutQueue({.BuildingType = type, .Pos = pos}));
}

void UIMsgHelper::SendCancelUpgrade(ESpeedUpTypeEnum queue, int subType, int pos) {
  using enum ESpeedUpTypeEnum;
  switch (queue) {
    case SuTechnology: return CollegeTech::TechnologyUpgradeCancel(subType);
    case SuProduceSoldier: return Send(NcCancelProcudeSoldier({.Type = static_cast<ESoldierType>(subType)}));
    case SuBuilding:
      return Send(NcBuildingUpgradeCancel({.BuildIngType = static_cast<EBuildingType>(subType), .Pos = pos}));
    default: return;
  }
}

void UIMsgHelper::QuickBuyBuildingQueueTime(int quickId) { Send(NcBuyBuildingQueueTime({.QueueId = quickId})); }

void UIMsgHelper::SendProduceSoldierMsg(ESoldierType type, int num, int tableId) {
  Send(NcProduceSoldier({.Type = type, .Num = num, .TableId = tableId}));
}

void UIMsgHelper::ProduceSoldierImmediately(int tableId, int num) {
  Send(NcProduceSoldierImmediately({.TableId = tableId, .Num = num}));
}

void UIMsgHelper::AccelerateProduceSoldierImmediately(ESoldierType type) {
  Send(NcAccelerateProduceSoldierImmediately({.CurrentType = type}));
}

void UIMsgHelper::ReceiveTaskReward(int taskId) { Send(NcTaskReward({.TaskTableId = taskId})); }

void UIMsgHelper::ReceiveChapterTaskReward() { Send(NcChapterTaskReward()); }

void UIMsgHelper::SendReceveOnlineRewardMsg(int chestId) { Send(NcRewardTreasureChest({.TableId = chestId})); }

void UIMsgHelper::OpenCityTourUI() { Send(NcDailyTourFirstOpen()); }

void UIMsgHelper::GetDailyTourCity() { Send(NcGetDailyTourCity()); }

void UIMsgHelper::ReceiveCurrentTourCityReward() { Send(NcGetDailyTourGiftPerDay()); }

}  // namespace velmora

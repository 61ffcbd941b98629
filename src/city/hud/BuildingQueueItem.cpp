/*
 * Shows one of the city's building queues as a cell and answers taps on it. The cell adds only a
 * queue index to its base and asks the model for the queue on every event, tick, tap and delayed
 * call, so each of these copes with finding none. EABuildingInQueue redraws the cell, and the
 * timer started there keeps its free mark current. A tap leads to the city, to a building task, to
 * a free finish or to the speed-up form.
 */
#include "city/hud/BuildingQueueItem.h"

#include "city/harbour/FreeSpeedUp.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/localization/Localize.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRBuildingsurface.h"
#include "data/rows/DRMaintask.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/city/BuildingID.h"
#include "models/tasks/TaskModel.h"
#include "panels/helpers/UIHelper.h"
#include "panels/helpers/UIMsgHelper.h"
#include "panels/items/SLGItemHelper.h"
#include "panels/params/SpeedUpParameters.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Speedup.h"

namespace velmora {
namespace {

constexpr float kCameraTravelSeconds = 1;
constexpr int kBuildingTaskType = 1;
constexpr int kNoPosition = -1;

bool IsInCity() { return SceneManager::SceneType() == GameSceneType::City; }

}  // namespace

BuildingQueueItem::BuildingQueueItem(const Handle<SceneObject>& go, int queueIdx)
    : QueueTemplate(go), m_QueueIdx(queueIdx) {
  WhileAlive().Subscribe<UserCity::EABuildingInQueue>(this, &Self::OnBuildingInQueue);
  SetIcon(AssetUtility::GetCardIconAsset("SlgBuildingIcon_Queue_1"));
  // The event tells only of later changes, so the present state is drawn once by hand.
  OnBuildingInQueue();
}

Ptr<const UserCity::UpGradeBuilding> BuildingQueueItem::Queue() const {
  return ModelManager::Get<UserCity>().GetQueue(m_QueueIdx);
}

void BuildingQueueItem::OnBuildingInQueue() {
  const auto queue = Queue();
  if (!queue) return;
  if (queue->Type == Msg::EBuildingType::BtNone) {
    Idle();
  } else {
    ShowUpgrade(*queue);
  }
  // Applies to busy and idle queues alike: a rented queue with 0 seconds of rent left hides its
  // cell, one with 1 second left shows it.
  if (!queue->IsFreeQueue()) SetActive(queue->GetRentRemainingTimeSeconds() > 0);
}

void BuildingQueueItem::ShowUpgrade(const UserCity::UpGradeBuilding& queue) {
  StartTimer(static_cast<float>(queue.RemainSecond()), static_cast<float>(queue.TotalSecond), 1,
             {this, &Self::RefreshTime});
  // Clears a mark left by an earlier upgrade; RefreshTime sets it again once IsFreeToFinish
  // agrees.
  SetFree(false);
  const auto building = ModelManager::Get<UserCity>().GetBuilding(queue.Type);
  // A building the model does not hold counts as level 1.
  const int rowId = SLGItemHelper::GetBuildingTableIdByLevel(queue.Type, building ? building->Level : 1);
  const auto row = TableMgr::GetDataRow<DRBuildingsurface>(rowId);
  AlternateShowTime(static_cast<bool>(row), row ? Localize("marchinfoText17", row->Buildingname) : Markup());
}

void BuildingQueueItem::RefreshTime() {
  if (const auto queue = Queue(); queue && queue->IsUpgrading()) SetFree(IsFreeToFinish(queue->RemainSecond()));
}

void BuildingQueueItem::OnClick() {
  const auto queue = Queue();
  if (!queue) return;
  // From another scene a tap only leads to the city; acting on the queue takes a second tap there.
  if (!IsInCity()) return SceneManager::EnterCity();
  if (!queue->IsUpgrading()) {
    GotoTaskBuild();
    return ErrorCodeManager::ShowLocalizedMessage(queue->IsFreeQueue() ? "QueueTips_1" : "QueueTips_2");
  }
  if (IsFreeToFinish(queue->RemainSecond())) return FinishForFree(Msg::ESpeedUpTypeEnum::SuBuilding, queue->QueueIndex);
  if (HotfixMain::UI().IsGuiding()) return OpenSpeedUp();
  UIHelper::UICameraTweenToBuilding(static_cast<int>(BuildingID::ID_Slg_Null), false);
  // The form waits for the camera's travel, and the wait is bound to the cell's own lifetime.
  GameCore::Timer().AddTask(WhileAlive(), kCameraTravelSeconds, false, {this, &Self::OpenSpeedUp});
}

void BuildingQueueItem::OpenSpeedUp() {
  const auto queue = Queue();
  // A second may have passed since the tap, so both the queue and the scene are checked anew.
  if (!queue || !IsInCity()) return;
  const SpeedUpParameters parameters{.SpeedType = Msg::ESpeedUpTypeEnum::SuBuilding,
                                     .Title = Localize("BuildingUpgradeAcceleration"),
                                     .DiaMondPrice = GetIntConst(TableConst::SpeedUpDiamonds),
                                     .RemainingTime = queue->RemainSecond(),
                                     .TotalTime = queue->TotalSecond,
                                     .MarchId = queue->QueueIndex,
                                     .OnClickSpeedUp = {this, &Self::SendImmediatelyUp},
                                     .Building = {{queue->Type, kNoPosition}}};
  UIExtension::OpenUIForm(UIFormId::SpeedUpCommon, parameters);
}

void BuildingQueueItem::SendImmediatelyUp() {
  if (const auto queue = Queue()) UIMsgHelper::SendUpgradeImmediatelyMsg(queue->Type, kNoPosition);
}

void BuildingQueueItem::GotoTaskBuild() {
  const auto tasks = ModelManager::Get<TaskModel>().GetAllTasks(ETaskGroup::MainTask);
  for (const auto& task : tasks) {
    // The first unfinished building task in list order wins. If there are tasks but none fits, a
    // message says so; an empty list stays silent.
    if (task->State < ETaskState::TsCompleted && task->drTask->TaskType == kBuildingTaskType) {
      return UIHelper::GuideBehavior(*task->drTask);
    }
  }
  if (!tasks.empty()) ErrorCodeManager::ShowLocalizedMessage("QueueDisplay");
}

}  // namespace velmora

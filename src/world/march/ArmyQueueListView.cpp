/*
 * Keeps one cell per army queue in step with the player's armies. The list owns the cells in order
 * of their queue index and passes the model's events to them; a cell holds no army of its own but
 * looks it up by that index whenever it refreshes, restarts its timer or is clicked. State changes
 * redraw the whole cell, while a speed-up restarts only the timer.
 */
#include "world/march/ArmyQueueListView.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "data/ErrorCode.h"
#include "data/TableMgr.h"
#include "data/rows/DRMarchingstate.h"
#include "game/ErrorCodeManager.h"
#include "models/player/UserInfo.h"

namespace velmora {

using ArmyState = UserArmyQueue::ArmyState;

ArmyQueueView::ArmyQueueView(const Handle<SceneObject>& go, int queueIndex)
    : QueueTemplate(go), m_QueueIndex(queueIndex) {
  Refresh();
  SetIcon(AssetUtility::GetCardIconAsset("SlgBuildingIcon_Queue_3"));
}

// May be null when the queue has no army; the callers test for it.
Ptr<UserArmyQueue::Army> ArmyQueueView::Army() const {
  return CLientCoreModelManager::Get<UserArmyQueue>()->GetArmy(m_QueueIndex);
}

void ArmyQueueView::Refresh() {
  const auto army = Army();
  if (!army) return SetActive(false);
  RefreshState(*army);
}

void ArmyQueueView::RefreshState(const UserArmyQueue::Army& army) {
  // An idle army is given no row on purpose, which hides the cell just as a state without a row
  // does.
  const auto state =
      army.State != ArmyState::Idle ? TableMgr::GetDataRow<DRMarchingstate>(EnumValue(army.State)) : nullptr;
  SetActive(static_cast<bool>(state));
  if (!state) return;

  PlayAnimation();
  // The timer needs both a state that shows progress and a positive total time. With a total of 0
  // the cell falls back to the state's name as fixed text.
  if (state->ProgressShow == 1 && army.TotalTime() > 0) {
    RefreshTimer();
    AlternateShowTime(true, state->BehaviorName.Val());
  } else {
    StopTimer();
    AlternateShowTime(false);
    ShowStaticText(true, state->BehaviorName.Val());
  }
}

void ArmyQueueView::RefreshTimer() {
  if (const auto army = Army()) StartTimer(army->TimeLeft(), army->TotalTime());
}

void ArmyQueueView::OnClick() {
  // Outside the world scene a click only enters the world; following the army takes another click
  // there.
  if (SceneManager::SceneType() != GameSceneType::World) return SceneManager::EnterWorld();
  const auto army = Army();
  if (!army) return;
  if (army->State == ArmyState::Idle) return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotHaveArmy);
  SceneManager::World().Camera().FollowArmy(army->MarchId);
  // The camera follows an army in any state but idle, while the info panel opens only for one on
  // the march.
  if (army->State == ArmyState::March) EAOpenArmyInfoUI::Fire(army->QueueIndex);
}

void ArmyQueueListView::Init() {
  m_Subscriptions.Subscribe<UserInfo::EAInit>(this, &ArmyQueueListView::OnEvtInit);
  m_Subscriptions.Subscribe<UserArmyQueue::EAQueueStateChange>(this, &ArmyQueueListView::OnEvtQueueStateChange);
  m_Subscriptions.Subscribe<UserArmyQueue::EAQueueSpeedUp>(this, &ArmyQueueListView::OnEvtQueueSpeedUp);
}

void ArmyQueueListView::Destroy() {
  // Subscriptions end first, so no event can reach a cell that is being destroyed. The exchange
  // empties the member before the loop, so the list no longer holds the cells while they go.
  m_Subscriptions.End();
  for (const auto& cell : std::exchange(m_Queues, {})) cell->Destroy();
}

void ArmyQueueListView::AddQueue(const Handle<SceneObject>& go) {
  // The size before the push is the new cell's index, so queues must be added in the model's
  // order, starting from 0.
  m_Queues.push_back(MakeRef<ArmyQueueView>(go, static_cast<int>(m_Queues.size())));
}

void ArmyQueueListView::ClickItemWithIndex(int index) {
  if (index >= 0 && index < std::ssize(m_Queues)) m_Queues[index]->ClickItem();
}

void ArmyQueueListView::Refresh() {
  for (const auto& cell : m_Queues) cell->Refresh();
}

void ArmyQueueListView::OnEvtQueueStateChange(const UserArmyQueue::EAQueueStateChange& event) {
  if (!CheckIndex(event.QueueIndex)) return;
  m_Queues[event.QueueIndex]->Refresh();
  // A change in another queue also redraws the first cell. The check above has shown that the list
  // isn't empty, so front() is valid.
  if (event.QueueIndex != 0) m_Queues.front()->Refresh();
}

void ArmyQueueListView::OnEvtQueueSpeedUp(const UserArmyQueue::EAQueueSpeedUp& event) {
  if (CheckIndex(event.QueueIndex)) m_Queues[event.QueueIndex]->RefreshTimer();
}

bool ArmyQueueListView::CheckIndex(int index) const {
  if (index >= 0 && index < std::ssize(m_Queues)) return true;
  Log::Error("Invalid queue index of {0}!", index);
  return false;
}

}  // namespace velmora

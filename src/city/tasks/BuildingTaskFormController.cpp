/*
 * Fills a scrolling list with one row per main task and builds it anew whenever the task model
 * reports a refresh or a completion while the form is open. The rows belong to a scope that is
 * ended before each fill and on close, so none outlives the list it was made for. Two events
 * switch the mask: HideTaskPanel puts it up and ShowTaskPanel takes it off.
 */
#include "city/tasks/BuildingTaskFormController.h"

#include "city/tasks/TaskItem.h"
#include "core/widgets/CommonButton.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/ScrollView.h"
#include "models/ModelManager.h"
#include "models/tasks/TaskModel.h"

namespace velmora {

void BuildingTaskFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Return_Btn->OnClick.Add(this, &UGuiFormController::Close);
}

void BuildingTaskFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  ShowMask(false);
  m_View.ScrollRect->SetVerticalNormalizedPosition(1);
  WhileOpen().Subscribe<TaskModel::EARefleshTask>(this, &BuildingTaskFormController::Refill);
  WhileOpen().Subscribe<TaskModel::EATaskComplete>(this, &BuildingTaskFormController::Refill);
  WhileOpen().Subscribe<TaskModel::ShowTaskPanel>(this, [this] { ShowMask(false); });
  WhileOpen().Subscribe<TaskModel::HideTaskPanel>(this, [this] { ShowMask(true); });
  Refill();
}

void BuildingTaskFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_Rows.End();
}

void BuildingTaskFormController::Refill() {
  m_Rows.End();
  // This reaches the form's own subscription, which OnOpen makes before the first fill, so a new
  // list takes off the mask.
  TaskModel::ShowTaskPanel::Fire();
  for (const auto& task : ModelManager::Get<TaskModel>().GetAllTasks(ETaskGroup::MainTask)) {
    UIEntityBase::Pop<TaskItem>(m_Rows, task,
                                {this, [this](TaskItem& row) { row.SetParent(m_View.Content.Object()); }});
  }
}

void BuildingTaskFormController::ShowMask(bool show) { m_View.BlackMask_Img.Object()->SetActive(show); }

}  // namespace velmora

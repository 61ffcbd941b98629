/*
 * Presents one main task as a row with its text, progress, icons and rewards, and either the way
 * to go there or the claim. Setup keeps the task's table row, switches the elements by the task's
 * state and has ShowRewards gather the rewards into m_Rewards, which the short list reads by index
 * through the callback bound in Init. The click handlers work from the kept table row, so Setup
 * must have run before them.
 */
#include "city/tasks/TaskItem.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/LootResult.h"
#include "data/TableMgr.h"
#include "data/rows/DRLootfix.h"
#include "data/rows/DRMaintask.h"
#include "data/rows/DRMaintasktype.h"
#include "data/rows/DRSlgcurrency.h"
#include "data/rows/DRSlgprop.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/tasks/TaskModel.h"
#include "panels/guide/GuideMgr.h"
#include "panels/helpers/UIHelper.h"
#include "panels/helpers/UIMsgHelper.h"
#include "ui/UIExtension.h"
#include "ui/ids/city/Tasks.h"

namespace velmora {

TaskItem::RewardRow::RewardRow(ListCell& cell) : ListRow(cell) { m_View.Bind(RC()); }

void TaskItem::RewardRow::Show(const std::string& icon, int count) {
  Utility::SetSprite(m_View.RewordIcon_Img, icon);
  m_View.RewordNum_Txt->SetText(std::to_string(count));
}

void TaskItem::Init() {
  m_View.Bind(RC());
  m_RewardRows.Bind(
      m_View.Rewords.Object(), m_View.RewordItem.Object(),
      {this, [this](RewardRow& row, int index) { row.Show(m_Rewards[index].Icon, m_Rewards[index].Count); }});
  m_View.Goto_Btn->OnClick.Add(this, &TaskItem::GoTo);
  m_View.ReceiveIcon_Img->OnClick.Add(this, &TaskItem::ReceiveReward);
}

void TaskItem::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const TaskModel::Task& task = **SetupWith<Ref<TaskModel::Task>>(userData);
  m_Row = task.drTask;
  m_View.TaskDec_Txt->SetText(m_Row->TaskInfo);
  m_View.Progress_Txt->SetText(UIHelper::GetProgress(*m_Row, task));
  Utility::SetSprite(m_View.TaskIcon, AssetUtility::GetANewUiAsset(m_Row->TaskIcon));
  if (const auto type = TableMgr::GetDataRow<DRMaintasktype>(m_Row->TaskType)) {
    Utility::SetSprite(m_View.TarkTypeIcon, AssetUtility::GetANewUiAsset(type->Icon));
  }
  // Only TsCompleted counts as done. A task in another state shows its progress and the other
  // background instead of the claim.
  const bool isDone = task.State == ETaskState::TsCompleted;
  for (const auto& element : {m_View.Progress.Object(), m_View.TaskNotDoneBg.Object()}) element->SetActive(!isDone);
  for (const auto& element : {m_View.Receive.Object(), m_View.TaskDoneBg.Object()}) element->SetActive(isDone);
  ShowRewards();
}

void TaskItem::ShowRewards() {
  m_Rewards.clear();
  // The rewards of two sources are joined: the loot row, looked up unless RewardID is 0, and the
  // resources in the task row itself. Two loot items and one positive resource make three reward
  // rows.
  if (const auto loot = m_Row->RewardID != 0 ? TableMgr::GetDataRow<DRLootfix>(m_Row->RewardID) : nullptr) {
    for (const auto& entry : loot->lootfix) {
      if (entry.Id == 0) continue;
      // A currency in the loot shows as that currency, not as the item that happens to share its id.
      if (static_cast<LootGoodsType>(entry.Type) == LootGoodsType::Money) {
        AddCurrency(entry.Id, entry.Min);
      } else if (const auto item = TableMgr::GetDataRow<DRSlgprop>(entry.Id)) {
        m_Rewards.push_back({AssetUtility::GetSlgPropIconAsset(item->Texture), entry.Min});
      }
    }
  }
  for (const auto& resource : m_Row->resources) {
    if (resource.Value > 0) AddCurrency(resource.ResourcesType, resource.Value);
  }
  // This comes last because the callback reads m_Rewards by index, so the count must be that of
  // the finished vector.
  m_RewardRows.Show(static_cast<int>(m_Rewards.size()));
}

void TaskItem::AddCurrency(int moneyType, int count) {
  // A currency that has no table row is logged and left out, so the list is one row shorter
  // instead of showing a blank.
  if (const auto currency = TableMgr::GetDataRow<DRSlgcurrency>(moneyType)) {
    m_Rewards.push_back({AssetUtility::GetCardIconAsset(currency->Icon), count});
  } else {
    Log::Error("drCurrency == null {0}", moneyType);
  }
}

void TaskItem::GoTo() {
  GuideMgr::EAHideTips::Fire();
  UIExtension::CloseUIForm(UIFormId::BuildingTask);
  UIHelper::GuideBehavior(*m_Row);
}

void TaskItem::ReceiveReward() {
  UIMsgHelper::ReceiveTaskReward(m_Row->Id);
  // The form answers this event by putting up its mask, which stays until ShowTaskPanel is fired,
  // as its next fill does.
  TaskModel::HideTaskPanel::Fire();
  GuideMgr::ShowRewardEffect(*m_Row, Utility::UI::RectTransform2ScreenP(m_View.Receive.Get<RectTransform>()));
}

}  // namespace velmora

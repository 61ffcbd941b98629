#pragma once

#include <string>
#include <vector>

#include "ui/UIEntityBase.h"
#include "ui/widgets/ShortList.h"
#include "views/city/BuildingTaskItem.h"

namespace velmora {

struct DRMaintask;
class Image;
class Text;

// The row of one main task: go there, or claim its reward. Its user data is the Ref<TaskModel::Task>.
class TaskItem : public UIEntityBase {
 public:
  // One reward of the task: an icon and an amount.
  class RewardRow : public ListRow {
   public:
    explicit RewardRow(ListCell& cell);
    void Show(const std::string& icon, int count);

   private:
    BuildingTaskItemView::RewordItemView m_View;
  };

  TaskItem() : UIEntityBase("BuildingTaskItem") {}

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  struct Reward {
    std::string Icon;
    int Count = 0;
  };

  void ShowRewards();
  void AddCurrency(int moneyType, int count);
  void GoTo();
  void ReceiveReward();

  Ptr<const DRMaintask> m_Row;
  std::vector<Reward> m_Rewards;
  ShortList<RewardRow> m_RewardRows;
  BuildingTaskItemView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

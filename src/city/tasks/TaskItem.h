#pragma once

#include "ui/UIEntityBase.h"

namespace velmora {

struct DRMaintask;

// The row of one main task: go there, or claim its reward. Its user data is the Ref<TaskModel::Task>.
class TaskItem : public UIEntityBase {
 public:
  TaskItem() : UIEntityBase("BuildingTaskItem") {}

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  void ShowRewards();
  void AddRewardItem(const std::string& icon, int count);
  void AddCurrency(int moneyType, int count);
  void GoTo();
  void ReceiveReward();

  Ptr<const DRMaintask> m_Row;
};

}  // namespace velmora

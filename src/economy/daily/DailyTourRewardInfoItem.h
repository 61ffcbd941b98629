#pragma once

#include <vector>

#include "data/LootResult.h"
#include "ui/UIEntityBase.h"
#include "views/economy/DailyTourRewardInfoItem.h"

namespace velmora {

// A reward level of the daily tour: the range of total times that earns it, and its goods.
class DailyTourRewardInfoItem : public UIEntityBase {
 public:
  struct Param {
    int Min = 0;
    int Max = 0;
    int Lv = 0;
    std::vector<LootResult> m_Rewards = {};
  };

  DailyTourRewardInfoItem() : UIEntityBase("DailyTourRewardInfoItem") {}

  void Init() override;

  void Recycle() override;

 protected:
  void Setup(const UserData& userData) override;

 private:
  Scope m_WhileShown;
  DailyTourRewardInfoItemView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

#pragma once

#include <string>
#include <vector>

#include "economy/activities/ActivityGoalRow.h"
#include "views/economy/ActivityNormalItem.h"

namespace velmora {

// The row of one goal of an activity: its title, target, progress, rewards and a claim button that follows its state.
class ActivityNormalItem : public ActivityGoalRow {
 public:
  enum class EState { ES_Invalid, ES_Finish, ES_Unfinish, ES_Received, ES_Num };

  struct Param {
    EState m_State = EState::ES_Invalid;
    std::string m_Title;
    std::string m_Info;
    int m_Num = 0;
    std::vector<LootResult> m_Rewards = {};
    // Only while the goal can be claimed.
    Action m_GetReward = {};
  };

  explicit ActivityNormalItem(ListCell& cell) : ActivityGoalRow(cell) { m_Keys.Bind(RC()); }

  void Show(const Param& param);

 private:
  ActivityNormalItemView m_Keys;  // the row's elements, bound as it is made
};

}  // namespace velmora

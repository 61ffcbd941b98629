#pragma once

#include <string>
#include <vector>

#include "data/LootResult.h"
#include "ui/UIEntityBase.h"

namespace velmora {

class SlgBagPropNew;

// The row of one goal of an activity: its title, target, progress, rewards and a claim button that follows its state.
class ActivityNormalItem : public UIEntityBase {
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

  ActivityNormalItem() : UIEntityBase("ActivityNormalItem") {}

  void Recycle() override;

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  void Show(const Param& param);
  void OnClickBtn();

  std::optional<Param> m_Param;
  std::vector<Ref<SlgBagPropNew>> m_tasks;
  Scope m_WhileShown;
};

}  // namespace velmora

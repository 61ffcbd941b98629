#pragma once

#include "ui/UIFormController.h"
#include "views/economy/OnlineReward.h"

namespace velmora {

class CommonTimer;

// The current chest of the online chain: what it holds, how long it still needs, and the claim.
class OnlineRewardFormController : public UGuiFormController {
 public:
  // How many boxes from `index` on are still to be claimed before the next one that multiplies, and its multiplier;
  // 0 for that when none does.
  static std::pair<int, int> GetMultiple(int index);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = OnlineRewardFormController;

  void ShowPanel();
  void ShowReward(int multiplier);
  void ShowWait(int64_t timeLeft);
  void OnClickConfirm();

  Handle<CommonTimer> DownTime() const { return m_View.DownTime_Txt.Get<CommonTimer>(); }
  OnlineRewardView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

#pragma once

#include "ui/UIFormController.h"
#include "views/economy/FirstRecharge.h"

namespace velmora {

class CommonButton;
class Text;
struct DRRechargetable;

// The cheapest diamonds of the store, and a reward for the first purchase of anything.
class FirstRechargeFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // The product of the channel with the fewest diamonds; the earliest of equals.
  static Ptr<const DRRechargetable> PickMinRecharge();

 private:
  using Self = FirstRechargeFormController;

  void ShowRewards();
  void RechargeClick();
  void PreviewClick();
  void ReceiveClick();
  void OnPayInfoChange();
  void OnReceiveReward();

  Scope m_Items;
  Ptr<const DRRechargetable> m_MinRecharge;
  int m_HeroId = 0;
  FirstRechargeView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

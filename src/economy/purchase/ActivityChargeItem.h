#pragma once

#include <vector>

#include "ui/UIEntityBase.h"
#include "views/economy/ActivityChargeItem.h"

namespace velmora {

class CommonButton;
class SlgBagPropNew;
class Text;
struct DRCumulativerecharge;

// One tier of a recharge activity: the diamonds to reach, its rewards, and the button that claims them.
class ActivityChargeItem : public UIEntityBase {
 public:
  struct Param {
    Ptr<const DRCumulativerecharge> m_DR;
    int m_ActivityId = 0;
    // Enough diamonds have been bought.
    bool m_Finish = false;
    bool m_GetReward = false;
  };

  ActivityChargeItem() : UIEntityBase("ActivityChargeItem") {}

  void Recycle() override;

 protected:
  void Init() override;
  void Setup(const UserData& data) override;

 private:
  void Claim();

  std::optional<Param> m_Param;
  std::vector<Ref<SlgBagPropNew>> m_Items;
  // Ends with each recycling: the cells still loading and the claim action.
  Scope m_WhileShown;
  ActivityChargeItemView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

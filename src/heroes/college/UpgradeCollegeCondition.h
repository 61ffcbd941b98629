#pragma once

#include <string>

#include "base/Scope.h"
#include "engine/scene/SceneObject.h"
#include "heroes/college/ConditionRow.h"
#include "messages/Forward.h"
#include "panels/params/QuickBuyParameters.h"

namespace velmora {

class CommonButton;
class CommonTimer;
class Image;
class Text;
class UserCurrency;

// One resource that a research costs: what the player holds against what it needs, and a way to buy the rest.
class UpgradeCollegeCondition : public Trackable {
 public:
  // Over a resource's row, from its bound view.
  template <class RowView>
  UpgradeCollegeCondition(const Handle<SceneObject>& target, const RowView& view)
      : Target(target), m_Row(view), m_LeaseQueueDownTime_Txt(view.LeaseQueueDownTime_Txt.template Get<CommonTimer>()) {
    WireGoTo();
  }
  UpgradeCollegeCondition(const UpgradeCollegeCondition&) = delete;
  UpgradeCollegeCondition& operator=(const UpgradeCollegeCondition&) = delete;

  void SetData(ConditionType conditionType, int conditionNum, int techId);
  bool CheckConditionEnough() const;
  bool CheckConditionEnough(Msg::EMoneyType type, const UserCurrency& currencies) const;

  static constexpr const char* BrownStr = "#7b5644";
  static constexpr const char* RedStr = "#b52b2e";

  Handle<SceneObject> Target;

 private:
  using Self = UpgradeCollegeCondition;

  void WireGoTo();
  void RefreshView();
  void ConditionResource(bool& show);
  void ResourceNotEnoughBehavior();

  ConditionRow m_Row;
  Handle<CommonTimer> m_LeaseQueueDownTime_Txt;
  ConditionType m_ConType = ConditionType::Empty;
  int m_ConditionNum = 0;
  Msg::EBuildingType m_BuildingType{};
  int m_PosIndex = -1;
  int m_TechId = -1;
  Scope m_WhileBound;
};

}  // namespace velmora

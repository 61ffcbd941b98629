#pragma once

#include <vector>

#include "economy/WelfareViews.h"
#include "economy/activities/ActivityNormalItem.h"
#include "messages/Activity.h"
#include "models/activities/ActivityDataModel.h"
#include "ui/UIFormController.h"
#include "views/economy/ActivityStrongest.h"

namespace velmora {

// Prizes for marks of one number that the server keeps for the activity, such as the fleet's might.
class ActivityStrongestFormController : public UGuiFormController {
 public:
  using Parameters = Msg::PbActivity;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = ActivityStrongestFormController;

  void OnDataUpdate(const ActivityDataModel::EAActivityUpdate& update);
  void RefleshUI();
  void FillItem(ActivityNormalItem& item, int index);

  std::optional<Msg::PbActivity> m_Activity;
  LoopList<ActivityNormalItem> m_Items;
  std::vector<ActivityNormalItem::Param> m_Goals;
  // The list has been shown in this opening.
  bool m_Shown = false;
  ActivityStrongestView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

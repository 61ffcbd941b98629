#pragma once

#include <vector>

#include "economy/WelfareViews.h"
#include "messages/Activity.h"
#include "models/activities/ActivityDataModel.h"
#include "ui/UIFormController.h"

namespace velmora {

class ActivityNormalItem;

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
  void Release();
  void RefleshUI();

  std::optional<Msg::PbActivity> m_Activity;
  // Ends with each refill: rows that load after it go back to their pool.
  Scope m_WhileFilled;
};

}  // namespace velmora

#pragma once

#include "economy/WelfareViews.h"
#include "economy/activities/ActivityVelmoraItem.h"
#include "messages/Activity.h"
#include "models/activities/ActivityDataModel.h"
#include "ui/UIFormController.h"
#include "views/economy/ActivityVelmora.h"

namespace velmora {

class CommonTimer;

// The voyage: gathering tasks over the four resources, each with a free reward and two for the voyage token.
class ActivityVelmoraFormController : public UGuiFormController {
 public:
  using Parameters = Msg::PbActivity;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = ActivityVelmoraFormController;

  void OnDataUpdate(const ActivityDataModel::EAActivityUpdate& update);
  void RefleshUI();
  void OpenToken();
  void FillItem(ActivityVelmoraItem& item, int index);

  Handle<CommonTimer> m_ResetTime;
  std::optional<Msg::PbActivity> m_Activity;
  LoopList<ActivityVelmoraItem> m_Items;
  std::vector<ActivityVelmoraItem::Param> m_Tasks;
  // The list has been shown in this opening.
  bool m_Shown = false;
  ActivityVelmoraView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

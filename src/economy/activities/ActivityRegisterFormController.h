#pragma once

#include <vector>

#include "economy/WelfareViews.h"
#include "economy/activities/ActivityGoalRow.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Activity.h"
#include "ui/UIFormController.h"
#include "views/economy/ActivityRegister.h"

namespace velmora {

struct DRActivityenrolment;

// Rewards for the number of captains who have signed up with the fleet, which the server counts.
class ActivityRegisterFormController : public UGuiFormController {
 public:
  using Parameters = Msg::PbActivity;
  static Parameters Sample();

  struct RegisterData {
    Ptr<const DRActivityenrolment> cfg;
    int ActivityId = 0;
    bool Received = false;
  };

  // One goal's row of the list, while the row shows it.
  class RegisterItem : public ActivityGoalRow {
   public:
    explicit RegisterItem(ListCell& cell) : ActivityGoalRow(cell) { m_View.Bind(RC()); }

    void SetInfo(const RegisterData& data, int count);

   private:
    ActivityRegisterView::RegisterItemView m_View;  // the elements of its copy of the pattern, bound once
  };

  // Unclaimed first, then reached, then by id.
  static bool SortRegisters(const RegisterData& x, const RegisterData& y, int count);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  using Handles = Messages<Msg::NsInitRegister>;
  void On(const Msg::NsInitRegister& message);

 private:
  using Self = ActivityRegisterFormController;

  void RefreshUI();
  void ShowItems();
  void FillItem(RegisterItem& item, int index);

  LoopList<RegisterItem> m_RegisterItems;
  // The list has been shown in this opening.
  bool m_Shown = false;
  std::vector<RegisterData> m_List;
  int m_Count = 0;
  int m_ActivityId = 0;
  ActivityRegisterView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

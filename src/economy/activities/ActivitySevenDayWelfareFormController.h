#pragma once

#include <array>
#include <memory>
#include <vector>

#include "economy/WelfareViews.h"
#include "messages/Activity.h"
#include "ui/UIFormController.h"
#include "views/economy/ActivitySevenDayWelfare.h"

namespace velmora {

// A gift for each of the first seven login days, claimed in day order; a banner shows the next hero among them.
class ActivitySevenDayWelfareFormController : public UGuiFormController {
 public:
  using Parameters = Msg::PbActivity;
  static Parameters Sample();

  using ActivitySevenDay = velmora::ActivitySevenDay;
  using WelfareItem = velmora::WelfareItem;

  static constexpr int kSlots = 7;

  // The quality frame of a banner hero, by its card's grade.
  static std::string Ur2ImageName(int ur);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = ActivitySevenDayWelfareFormController;

  void InitWelfareReward();
  void ShowWelfare();
  // Returns the first day that has not been claimed, or -1.
  int ShowBanner();

  std::array<std::unique_ptr<WelfareItem>, kSlots> m_WelfareItems;
  std::vector<ActivitySevenDay> m_List;
  std::optional<Msg::PbActivity> m_Activity;
  ActivitySevenDayWelfareView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

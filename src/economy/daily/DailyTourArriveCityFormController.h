#pragma once

#include <array>
#include <memory>

#include "economy/WelfareViews.h"
#include "ui/UIFormController.h"
#include "views/economy/DailyTourArriveCity.h"

namespace velmora {

// A port of the tour has been reached: its gifts and a clue to the next one. Its user data is the port's id.
class DailyTourArriveCityFormController : public UGuiFormController {
 public:
  // The port.
  using Parameters = int;
  static Parameters Sample() { return 1; }
  // Without a port it shows the last one again.
  static constexpr bool kOpensEmpty = true;

  static constexpr int kRewardSlots = 4;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void ShowGift();
  void ClearSlots();

  std::array<std::unique_ptr<WelfareItem>, kRewardSlots> m_Rewards;
  int m_NpcCityId = 0;
  DailyTourArriveCityView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

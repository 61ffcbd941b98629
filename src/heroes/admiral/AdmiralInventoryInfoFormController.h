#pragma once

#include "models/explore/NpcExchangeGoods.h"
#include "ui/UIFormController.h"
#include "views/heroes/AdmiralInventoryInfo.h"

namespace velmora {

// One trade good in detail, with the player's trade routes.
class AdmiralInventoryInfoFormController : public UGuiFormController {
 public:
  using Parameters = NpcExchangeGoods;
  static Parameters Sample();
  // Opened without a good it shows the trade routes alone.
  static constexpr bool kOpensEmpty = true;
  static constexpr int kRoutes = 3;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void ShowTradeRoutes();
  AdmiralInventoryInfoView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

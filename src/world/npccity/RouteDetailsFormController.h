#pragma once

#include <optional>

#include "models/explore/NpcExchangeGoodsManager.h"
#include "ui/UIFormController.h"
#include "views/world/RouteDetails.h"

namespace velmora {

// One of the player's trade routes, from the chart: the goods, where they are bought and sold and at what prices,
// and what the route earns, with the way to cancel it.
class RouteDetailsFormController : public UGuiFormController {
 public:
  using Self = RouteDetailsFormController;
  using Parameters = TradeRoute;
  static Parameters Sample() { return {.GoodsId = 11, .CityId = 3, .Benefit = 120}; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void RefreshInfo();
  void OnButtonLeftClicked();
  void OnConfirm();

  std::optional<TradeRoute> m_Route;
  RouteDetailsView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

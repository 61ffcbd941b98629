#pragma once

#include "views/world/CancelLeastTradeRoute.h"
#include "world/npccity/TradeRouteFormBase.h"

namespace velmora {

// Building the new route makes the server drop this one.
class CancelLeastTradeRouteFormController : public TradeRouteQuestion {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  int Benefit() const override;
  void Confirm() override;

  CancelLeastTradeRouteView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

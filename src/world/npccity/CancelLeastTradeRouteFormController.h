#pragma once

#include "world/npccity/TradeRouteFormBase.h"

namespace velmora {

// Building the new route makes the server drop this one.
class CancelLeastTradeRouteFormController : public TradeRouteQuestion {
 public:
  void OnOpen(const UserData& userData) override;

 private:
  int Benefit() const override;
  void Confirm() override;
};

}  // namespace velmora

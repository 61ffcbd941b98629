#pragma once

#include "world/npccity/TradeRouteFormBase.h"

namespace velmora {

// The trade route that the trade proposes.
class TradeRouteFormController : public TradeRouteQuestion {
 private:
  int Benefit() const override;
  void Confirm() override;
};

}  // namespace velmora

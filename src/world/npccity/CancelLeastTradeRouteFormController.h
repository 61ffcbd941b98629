#pragma once

#include "world/npccity/TradeRouteFormBase.h"

namespace velmora {

// Building the new route makes the server drop this one.
class CancelLeastTradeRouteFormController : public TradeRouteFormBase {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void Confirm();
};

}  // namespace velmora

#pragma once

#include "world/npccity/TradeRouteFormBase.h"

namespace velmora {

// The trade route that the trade proposes.
class TradeRouteFormController : public TradeRouteFormBase {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void Confirm();
};

}  // namespace velmora

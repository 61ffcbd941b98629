#pragma once

#include "views/world/TradeRoute.h"
#include "world/npccity/TradeRouteFormBase.h"

namespace velmora {

// The trade route that the trade proposes.
class TradeRouteFormController : public TradeRouteQuestion {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;

 private:
  int Benefit() const override;
  void Confirm() override;

  TradeRouteView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

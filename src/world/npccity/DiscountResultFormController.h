#pragma once

#include "views/world/DiscountResult.h"
#include "world/npccity/TradeRouteFormBase.h"

namespace velmora {

// The shareholder's discount on a purchase. Closing it goes on to the trade's result.
class DiscountResultFormController : public TradeRouteFormBase {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  DiscountResultView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

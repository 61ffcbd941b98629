#pragma once

#include "models/explore/NpcExchangeGoodsManager.h"
#include "ui/UIFormController.h"

namespace velmora {

// The forms that follow a trade in an NPC city pass the trade's outcome each to the next: the shareholder's discount,
// the result, the proposed trade route and the route that would give way to it.

// A form that shows the merchant of the city traded with.
class TradeRouteFormBase : public UGuiFormController {
 public:
  using Parameters = ExchangeResult;
  static Parameters Sample();

  void OnOpen(const UserData& userData) override;

 protected:
  void SetAvatarAndNameByCityId(int cityId);

  ExchangeResult m_Result;
};

// The goods of the route that the trade proposes; 0 for none.
int ProposedGoods(const ExchangeResult& result);

}  // namespace velmora

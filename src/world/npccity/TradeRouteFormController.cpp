/*
 * Asks the player about a proposed trade route; confirming builds it, or opens another form first
 * when the result names a least route.
 */
#include "world/npccity/TradeRouteFormController.h"

#include "ui/UIExtension.h"
#include "ui/ids/world/Npccity.h"

namespace velmora {

void TradeRouteFormController::OnInit(const UserData& userData, UIForm& form) {
  TradeRouteQuestion::OnInit(userData, form);
  m_View.Bind(RC());
  BindQuestion(m_View);
}

int TradeRouteFormController::Benefit() const {
  return m_Result.BetterTradeRouteGoods ? m_Result.BetterTradeRouteGoods->second : 0;
}

void TradeRouteFormController::Confirm() {
  // A GoodsId of 0 or less counts as no least route, so the new one is built directly.
  if (m_Result.LeastTradeRouteGoods && m_Result.LeastTradeRouteGoods->GoodsId > 0) {
    UIExtension::OpenUIForm(UIFormId::CancelLeastTradeRoute, m_Result);
  } else {
    NpcExchangeGoodsManager::BuildTradeRoute(m_Result.City, ProposedGoods(m_Result));
  }
  Close();
}

}  // namespace velmora

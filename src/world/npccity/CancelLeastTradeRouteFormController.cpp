/*
 * Asks whether to give up an existing trade route for a proposed one, naming the goods and the two
 * cities of the route that would go.
 */
#include "world/npccity/CancelLeastTradeRouteFormController.h"

#include "core/services/localization/Localize.h"
#include "engine/ui/Text.h"
#include "models/explore/CityManager.h"

namespace velmora {

void CancelLeastTradeRouteFormController::OnInit(const UserData& userData, UIForm& form) {
  TradeRouteQuestion::OnInit(userData, form);
  m_View.Bind(RC());
  // The view has to be bound before BindQuestion is given its elements.
  BindQuestion(m_View);
}

void CancelLeastTradeRouteFormController::OnOpen(const UserData& userData) {
  TradeRouteQuestion::OnOpen(userData);
  if (!HasResult()) return;
  const TradeRoute least = m_Result.LeastTradeRouteGoods.value_or(TradeRoute{});
  const auto goods = NpcExchangeGoodsManager::FindGoods(least.GoodsId);
  if (!goods) return Log::Error("Missing key values in table <<DRNpcexchangeitem>> ! key = {0}", least.GoodsId);
  m_View.GoodsInfoTxt->SetText(Localize("RouteDetailsText23", CityManager::CityName(goods->HomeCity),
                                        CityManager::CityName(least.CityId), goods->Name));
}

int CancelLeastTradeRouteFormController::Benefit() const {
  // A result without a least route counts as a benefit of 0.
  return m_Result.LeastTradeRouteGoods ? m_Result.LeastTradeRouteGoods->Benefit : 0;
}

void CancelLeastTradeRouteFormController::Confirm() {
  // Only the new route is requested here; the old one gets no cancelling call of its own.
  NpcExchangeGoodsManager::BuildTradeRoute(m_Result.City, ProposedGoods(m_Result));
  Close();
}

}  // namespace velmora

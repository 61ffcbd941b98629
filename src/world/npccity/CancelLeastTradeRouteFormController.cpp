#include "world/npccity/CancelLeastTradeRouteFormController.h"

#include "core/services/localization/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "models/explore/CityManager.h"

namespace velmora {
void CancelLeastTradeRouteFormController::OnInit(const UserData& userData, UIForm& form) {
  TradeRouteFormBase::OnInit(userData, form);
  RC().Get<Button>("Cancel")->OnClick.Add(this, &CancelLeastTradeRouteFormController::Close);
  RC().Get<Button>("Confirm")->OnClick.Add(this, &CancelLeastTradeRouteFormController::Confirm);
}

void CancelLeastTradeRouteFormController::OnOpen(const UserData& userData) {
  TradeRouteFormBase::OnOpen(userData);
  if (!HasResult()) return;
  const TradeRoute least = m_Result.LeastTradeRouteGoods.value_or(TradeRoute{});
  RC().Get<Text>("Benefit")->SetText(std::to_string(least.Benefit));
  const auto goods = NpcExchangeGoodsManager::FindGoods(least.GoodsId);
  if (!goods) return Log::Error("Missing key values in table <<DRNpcexchangeitem>> ! key = {0}", least.GoodsId);
  RC().Get<Text>("GoodsInfoTxt")
      ->SetText(Localize("RouteDetailsText23", CityManager::CityName(goods->HomeCity),
                         CityManager::CityName(least.CityId), goods->Name));
}

void CancelLeastTradeRouteFormController::Confirm() {
  NpcExchangeGoodsManager::BuildTradeRoute(m_Result.City, ProposedGoods(m_Result));
  Close();
}

}  // namespace velmora

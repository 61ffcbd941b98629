#include "world/npccity/TradeRouteFormController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/Npccity.h"

namespace velmora {

void TradeRouteFormController::OnInit(const UserData& userData, UIForm& form) {
  TradeRouteFormBase::OnInit(userData, form);
  RC().Get<Button>("Cancel")->OnClick.Add(this, &TradeRouteFormController::Close);
  RC().Get<Button>("Confirm")->OnClick.Add(this, &TradeRouteFormController::Confirm);
}

void TradeRouteFormController::OnOpen(const UserData& userData) {
  TradeRouteFormBase::OnOpen(userData);
  if (!HasResult()) return;
  const int benefit = m_Result.BetterTradeRouteGoods ? m_Result.BetterTradeRouteGoods->second : 0;
  RC().Get<Text>("Benefit")->SetText(std::to_string(benefit));
}

void TradeRouteFormController::Confirm() {
  if (m_Result.LeastTradeRouteGoods && m_Result.LeastTradeRouteGoods->GoodsId > 0) {
    UIExtension::OpenUIForm(UIFormId::CancelLeastTradeRoute, m_Result);
  } else {
    NpcExchangeGoodsManager::BuildTradeRoute(m_Result.City, ProposedGoods(m_Result));
  }
  Close();
}

}  // namespace velmora

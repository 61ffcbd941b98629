/*
 * Shows one trade route and lets the player cancel it after a confirmation. OnOpen copies the
 * route into m_Route, which RefreshInfo reads for the texts and OnConfirm for the cancellation.
 * OnClose empties it, so m_Route holds a value only while there is a route on show.
 */
#include "world/npccity/RouteDetailsFormController.h"

#include "core/services/localization/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Explore.h"
#include "models/explore/CityManager.h"
#include "models/explore/NpcExchangeGoodsManager.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
void RouteDetailsFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Close->OnClick.Add(this, &Self::Close);
  m_View.ButtonLeft->OnClick.Add(this, &Self::OnButtonLeftClicked);
  // The right button keeps the route and does the same as Close; only the left one starts a
  // cancellation.
  m_View.ButtonRight->OnClick.Add(this, &Self::Close);
}

void RouteDetailsFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto route = OpenedWith<Parameters>(userData);
  m_Route = route ? std::optional(*route) : std::nullopt;
  if (!m_Route) return Close();
  RefreshInfo();
}

void RouteDetailsFormController::OnClose(const UserData& userData) {
  m_Route.reset();
  UGuiFormController::OnClose(userData);
}

void RouteDetailsFormController::RefreshInfo() {
  if (!m_Route) return;
  const auto goods = NpcExchangeGoodsManager::FindGoods(m_Route->GoodsId);
  // The route stays set and the form stays open, so a route whose goods are unknown can still be
  // cancelled.
  if (!goods) return Log::Error("Missing key values in table <<DRNpcexchangeitem>> ! key = {0}", m_Route->GoodsId);
  const auto show = [](const Handle<CommonText>& text, std::string_view key, const auto& value) {
    text->SetText(Localize(key, value));
  };
  m_View.ProductName->SetText(goods->Name);
  show(m_View.Benefit, "RouteDetailsText2", m_Route->Benefit);
  show(m_View.BuyCity, "RouteDetailsText3", CityManager::CityName(goods->HomeCity));
  show(m_View.SellingCity, "RouteDetailsText4", CityManager::CityName(m_Route->CityId));
  // The prices are named from the trader's side: the player buys at the goods' SellPrice and sells
  // at the route city's buy price. The benefit above comes with the route and is not worked out
  // from these two.
  show(m_View.BuyPrice, "RouteDetailsText7", goods->SellPrice);
  show(m_View.SellingPrice, "RouteDetailsText8", goods->BuyPriceAtCity(m_Route->CityId));
}

// The form stays open under the question.
void RouteDetailsFormController::OnButtonLeftClicked() {
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("RouteDetailsText12"), {this, &Self::OnConfirm}));
}

void RouteDetailsFormController::OnConfirm() {
  // The question is a form of its own, so its answer can come after this form has closed and
  // dropped the route; then nothing is cancelled.
  if (!m_Route) return;
  NpcExchangeGoodsManager::NcCancelTradeRoute(m_Route->GoodsId, m_Route->CityId);
  Close();
}

}  // namespace velmora

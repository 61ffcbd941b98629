/*
 * Runs the exchange form, where taps gather a pending trade that is sent only on confirmation. The
 * two pending lists, goods to buy and goods to sell, are the shared state: taps change them, and
 * the cells and the summary labels are then redrawn from them and from the stock and the hold.
 * OnInit builds the cells once, OnOpen picks the city and the kind of exchange, and SelectTab must
 * run after that because every redraw reads both. Changing tabs, or an inventory event while the
 * form is open, empties the lists through Reset.
 */
#include "world/exchange/ExchangeFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Explore.h"
#include "messages/TradeKing.h"
#include "models/ModelManager.h"
#include "models/explore/NpcExchangeGoodsManager.h"
#include "models/player/UserCurrency.h"
#include "panels/items/SLGItemHelper.h"
#include "world/exchange/TradeColors.h"

namespace velmora {
namespace {

// Not enough gold for one more, and no room in the hold.
constexpr int kTooLittleGold = 1064;
constexpr int kHoldFull = 1065;

// Used where a cell needs the goods themselves, so a missing row is logged. The price lookups
// below stay silent and count it as zero.
Ptr<const NpcExchangeGoods> FindGoods(int goodsId) {
  const auto goods = NpcExchangeGoodsManager::FindGoods(goodsId);
  if (!goods) Log::Error("Missing key values in table <<DRNpcexchangeitem>> ! key = {0}", goodsId);
  return goods;
}

// Prices are named from the merchant's side: SellPrice is what the player pays for a unit.
int SellPriceOf(int goodsId) {
  const auto goods = NpcExchangeGoodsManager::FindGoods(goodsId);
  return goods ? goods->SellPrice : 0;
}

// What the merchant of this city pays the player for a unit, the counterpart of SellPriceOf.
int PriceAtCity(int goodsId, int cityId) {
  const auto goods = NpcExchangeGoodsManager::FindGoods(goodsId);
  return goods ? goods->BuyPriceAtCity(cityId) : 0;
}

// Counts units, not kinds: 3 of one goods and 10 of another give 13, while the map's size gives 2.
int UnitsOf(const GoodsAmounts& amounts) {
  int units = 0;
  for (const auto& [id, count] : amounts) units += count;
  return units;
}

// Each item carries one count only, bought or sold, as the flag says.
std::vector<Msg::PbTradeItem> ToTradeItems(const GoodsAmounts& amounts, bool buying) {
  std::vector<Msg::PbTradeItem> items;
  for (const auto& [id, count] : amounts) {
    items.push_back(buying ? Msg::PbTradeItem({.GoodsId = id, .BuyCount = count})
                           : Msg::PbTradeItem({.GoodsId = id, .SellCount = count}));
  }
  return items;
}

}  // namespace

void ExchangeFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Close->OnClick.Add(this, &Self::Close);
  m_View.Confirm->OnClick.Add(this, &Self::Confirm);
  // The patterns serve only to be cloned, so they are hidden and never become cells themselves.
  const auto npcPattern = m_View.NpcGoodsTemplate.Object();
  const auto userPattern = m_View.UserGoodsTemplate.Object();
  npcPattern->SetActive(false);
  userPattern->SetActive(false);
  // Both vectors must hold exactly kCells cells, since the fill methods index the merchant's side
  // up to that number without looking at its size.
  for (int i = 0; i < kCells; ++i) {
    m_npcGoods.push_back(
        std::make_unique<NpcGoodsTemplate>(npcPattern->Clone(m_View.NpcInventoryGrid.Object()),
                                           [this](int goodsId, int amount) { ClickNpcGoods(goodsId, amount); }));
    m_userGoods.push_back(std::make_unique<UserGoodsTemplate>(
        userPattern->Clone(m_View.UserInventoryGrid.Object()),
        [this](int goodsId, int amount, UserGoodsTemplate& cell) { ClickUserGoods(goodsId, amount, cell); }));
  }
  for (const Handle<CommonTab>& tab : {m_View.BuyTab, m_View.SellTab}) {
    tab->AddTabClickEvent({this, [this](CommonTab& clicked, const PointerEventData&) { OnSwitchTab(clicked); }});
  }
}

void ExchangeFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // The form accepts a bare CityInfoParameters as well as the variant. The bare one is wrapped, so
  // the code below has one case to handle; with any other data the form closes before it touches
  // its state.
  const auto alone = OpenedWith<CityInfoParameters>(userData);
  const auto found = OpenedWith<Parameters>(userData);
  if (!alone && !found) return Close();
  const Parameters parameters = alone ? Parameters(*alone) : *found;
  if (const auto* city = std::get_if<CityInfoParameters>(&parameters)) {
    m_ExchangeType = EExchangeType::ET_NpcCity;
    m_cityId = city->CityId;
    m_viewOnlyStatus = city->ViewOnlyStatus;
  } else {
    m_ExchangeType = EExchangeType::ET_TradeKing;
    m_cityId = std::get<ExchangeForTradeKingParameters>(parameters).CityId;
    m_viewOnlyStatus = false;
  }
  // City and kind are set by now, as the first fill needs them. SelectTab ignores a tab that is
  // already chosen, so the form is filled once even if turning the tab on reports a click.
  m_View.Tab->TurnTabOn(m_View.BuyTab);
  SelectTab(EExchangeTabType::EBuy);

  // The trade king's goods and hold both come from UserTradeKing, so a single event covers them.
  // View-only never applies there, hence no wait for an arriving army.
  if (m_ExchangeType == EExchangeType::ET_TradeKing) {
    WhileOpen().Subscribe<UserTradeKing::EATradeDataRefresh>(this, &Self::Reset);
    return;
  }
  WhileOpen().Subscribe<NpcCityInventoryUpdateEvent>(this, &Self::Reset);
  WhileOpen().Subscribe<InventoryUpdateEvent>(this, &Self::Reset);
  WhileOpen().Subscribe<UserArmyQueue::EAEnterArmyArrived>(this, &Self::EnterArmyArrived);
  // Called after the subscriptions, so that an update it brings about finds the form listening.
  NpcExchangeGoodsManager::NcRefreshCityGoodsInventory(m_cityId);
}

void ExchangeFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  // Forgetting the tab makes the next OnOpen count as a change. Otherwise SelectTab would return
  // early and leave the previous city's cells and pending lists in place.
  _mExchangeTabSelectType = EExchangeTabType::EInvalid;
}

// -- Tabs

void ExchangeFormController::OnSwitchTab(CommonTab& tab) {
  // Tabs are told apart by the name of their object in the template, so renaming one there breaks
  // the switch. An unknown name gives EInvalid, which drops the lists and redraws nothing.
  const std::string& name = tab.Object().Name();
  SelectTab(name == "SellTab"  ? EExchangeTabType::ESell
            : name == "BuyTab" ? EExchangeTabType::EBuy
                               : EExchangeTabType::EInvalid);
}

// Switching tabs drops both pending lists.
void ExchangeFormController::SelectTab(EExchangeTabType tab) {
  if (tab == _mExchangeTabSelectType) return;
  _mExchangeTabSelectType = tab;
  Reset();
}

// Also the answer to inventory events: the pending lists were made against the old stock, so they
// go before the redraw.
void ExchangeFormController::Reset() {
  m_goodsToBuy.clear();
  m_goodsToSell.clear();
  RefreshContent();
}

void ExchangeFormController::RefreshContent() {
  const auto title = m_View.NpcInventoryTitleText;
  switch (_mExchangeTabSelectType) {
    case EExchangeTabType::ESell:
      title->SetText(Localize("WorldTradeText4"));
      SellRefreshNpcInventory();
      FillUserInventory(false);
      SellRefreshLabels();
      break;
    case EExchangeTabType::EBuy:
      title->SetText(Localize("WorldTradeText3"));
      if (m_ExchangeType == EExchangeType::ET_TradeKing) {
        BuyRefreshNpcInventory_TradeKing();
      } else {
        BuyRefreshNpcInventory();
      }
      BuyRefreshUserInventory();
      BuyRefreshLabels();
      break;
    default: break;
  }
}

// -- What the trade comes to

int64_t ExchangeFormController::PostTradeCash() const {
  auto cash = ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtGold);
  for (const auto& [id, count] : m_goodsToBuy) cash -= static_cast<int64_t>(SellPriceOf(id) * count);
  for (const auto& [id, count] : m_goodsToSell) cash += static_cast<int64_t>(PriceAtCity(id, m_cityId) * count);
  return cash;
}

// Goods sold out entirely are left out rather than listed with zero: 4 held and 4 for sale gives
// no entry. Goods bought for the first time gain an entry through the index operator.
GoodsAmounts ExchangeFormController::PostTradeUserInventory() const {
  GoodsAmounts hold = Inventory::Items();
  for (const auto& [id, count] : m_goodsToBuy) hold[id] += count;
  for (const auto& [id, count] : m_goodsToSell) hold[id] -= count;
  GoodsAmounts held;
  for (const auto& [id, count] : hold) {
    if (count >= 1) held[id] = count;
  }
  return held;
}

// -- Taps

void ExchangeFormController::ClickNpcGoods(int goodsId, int amount) {
  if (amount < 1) return;
  const bool selling = _mExchangeTabSelectType == EExchangeTabType::ESell;
  // Taking goods back out of a sale costs nothing, and goods without a price have no limit.
  int n = amount;
  const int price = SellPriceOf(goodsId);
  // Gold already promised to pending purchases is no longer counted. With 250 left and a price of
  // 30, a tap on 10 units is cut to 250 / 30 = 8.
  if (!selling && price > 0) n = static_cast<int>(std::min<int64_t>(amount, PostTradeCash() / price));
  if (n < 1) return ErrorCodeManager::ShowMessage(kTooLittleGold);

  if (selling) {
    // On the sell tab the merchant's cells show the goods for sale, so a tap there withdraws the
    // whole entry.
    m_goodsToSell.erase(goodsId);
    SellRefreshNpcInventory();
    SellRefreshLabels();
    // The units go back to the cells they were sold from, which still hold the goods but show an
    // amount of zero. What one cell does not take, n carries on to the next.
    for (const auto& cell : m_userGoods) {
      if (n < 1) break;
      if (cell->Goods && cell->Goods->ID == goodsId && cell->GoodsAmount == 0) n = cell->SellRecall(n);
    }
    return;
  }
  // Only wholly empty cells count as room, at ten units each: one empty cell admits 10 units even
  // if another is partly filled. A purchase that passes can therefore always be laid out. A larger
  // one is cut down rather than refused, unless no cell is free.
  const int room = ExchangeConst::CapacityCap * EmptyUserCells();
  const int taken = std::min(n, room);
  if (taken < 1) return ErrorCodeManager::ShowMessage(kHoldFull);
  m_goodsToBuy[goodsId] += taken;
  RefreshContent();
}

void ExchangeFormController::ClickUserGoods(int goodsId, int amount, UserGoodsTemplate& cell) {
  // A cell that shows pending purchases gives them back.
  if (const auto pending = FindValue(m_goodsToBuy, goodsId)) {
    const int bought = *pending;
    if (amount < bought) {
      m_goodsToBuy[goodsId] = bought - amount;
      amount = 0;
    } else {
      m_goodsToBuy.erase(goodsId);
      amount -= bought;
    }
  }
  if (amount > 0) m_goodsToSell[goodsId] += amount;

  // Only the tapped cell of the hold is updated, so the others keep their places. On the sell tab
  // it keeps its goods, for a later recall to find; on the buy tab it is emptied and counts as
  // room again.
  if (_mExchangeTabSelectType == EExchangeTabType::ESell) {
    SellRefreshNpcInventory();
    cell.SellGoods(amount);
    SellRefreshLabels();
  } else {
    BuyRefreshNpcInventory();
    cell.Init(false, nullptr, 0, 0, _mExchangeTabSelectType);
    BuyRefreshLabels();
  }
}

// The pending lists are left alone here; the event that follows an inventory change clears them.
// View-only stops the trade at this point and not earlier, so the player can still browse and
// gather goods.
void ExchangeFormController::Confirm() {
  if (m_ExchangeType == EExchangeType::ET_TradeKing) return ConfirmForTradeKing();
  if (m_viewOnlyStatus) return ErrorCodeManager::ShowLocalizedMessage("BigWorldText2");
  if (m_goodsToBuy.empty() && m_goodsToSell.empty()) return;
  NpcExchangeGoodsManager::TradeGoods(m_cityId, m_goodsToBuy, m_goodsToSell);
}

// The trade king takes purchases and sales in separate requests, purchases first.
void ExchangeFormController::ConfirmForTradeKing() {
  if (!m_goodsToBuy.empty()) {
    NpcExchangeGoodsManager::NcTradeBuy(m_cityId, ToTradeItems(m_goodsToBuy, true));
  } else if (!m_goodsToSell.empty()) {
    NpcExchangeGoodsManager::NcTradeSell(m_cityId, ToTradeItems(m_goodsToSell, false));
  }
}

// -- The merchant's cells

void ExchangeFormController::BuyRefreshNpcInventory() {
  // ClickUserGoods calls this for either kind of exchange, so the trade king's case is passed on.
  if (m_ExchangeType == EExchangeType::ET_TradeKing) return BuyRefreshNpcInventory_TradeKing();
  const auto stock = NpcExchangeGoodsManager::GoodsOfCity(m_cityId);
  // A city without known stock shows empty cells, not those of the last fill.
  FillNpcCells(stock ? *stock : GoodsAmounts{}, &FindGoods);
}

void ExchangeFormController::BuyRefreshNpcInventory_TradeKing() {
  // Assigning the map replaces the goods that the cells point at, so the fill below must follow at
  // once and set every cell anew.
  m_TradeKingGoods = ModelManager::Get<UserTradeKing>().GetNpcCityGoodsInventory(m_cityId);
  GoodsAmounts stock;
  for (const auto& [id, goods] : m_TradeKingGoods) stock[id] = goods.WholesaleAmount;
  FillNpcCells(stock, [this](int id) { return FindValue(std::as_const(m_TradeKingGoods), id); });
}

// Fills cells in the order of the map, clears the rest, then takes pending purchases off the
// amounts shown. With five goods, four are shown and the fifth is logged.
void ExchangeFormController::FillNpcCells(const GoodsAmounts& goods,
                                          const std::function<Ptr<const NpcExchangeGoods>(int)>& find) {
  int index = 0;
  for (const auto& [id, units] : goods) {
    if (index == kCells) {
      Log::Error("City {0} offers more goods than the exchange has cells: goods {1} is not shown.", m_cityId, id);
      // Goes on instead of stopping, so that each goods left out is logged.
      continue;
    }
    m_npcGoods[index++]->Init(find(id), units, m_cityId, _mExchangeTabSelectType);
  }
  for (; index < kCells; ++index) m_npcGoods[index]->Init(nullptr, 0, m_cityId, _mExchangeTabSelectType);
  for (const auto& cell : m_npcGoods) {
    // A cell may be without goods although it had an entry, when the lookup found none.
    if (!cell->Goods) continue;
    if (const auto pending = FindValue(m_goodsToBuy, cell->Goods->ID)) cell->BuyGoods(*pending);
  }
}

// On the sell tab the merchant's side shows what the player is handing over, not the city's stock.
void ExchangeFormController::SellRefreshNpcInventory() {
  int index = 0;
  for (const auto& [id, units] : m_goodsToSell) {
    if (index == kCells) {
      Log::Error("More goods are for sale than the exchange has cells: goods {0} is not shown.", id);
      continue;
    }
    m_npcGoods[index++]->Init(FindGoods(id), units, m_cityId, _mExchangeTabSelectType);
  }
  for (; index < kCells; ++index) m_npcGoods[index]->Init(nullptr, 0, m_cityId, _mExchangeTabSelectType);
}

// -- The hold's cells

void ExchangeFormController::FillUserInventory(bool showSelect) {
  // RefreshUserGoods fills only cells without goods, so all are emptied first; otherwise a redraw
  // would add to the previous one.
  for (const auto& cell : m_userGoods) cell->Init(false, nullptr, 0, 0, _mExchangeTabSelectType);
  if (m_ExchangeType == EExchangeType::ET_TradeKing) {
    for (const auto& [id, item] : ModelManager::Get<UserTradeKing>().TradeItemDic) {
      // What the player holds on the trade king's route is what he bought less what he sold; goods
      // sold off completely come to zero and take no cell.
      RefreshUserGoods(id, item.BuyCount - item.SellCount, showSelect);
    }
    return;
  }
  for (const auto& [id, units] : Inventory::Items()) RefreshUserGoods(id, units, showSelect);
}

void ExchangeFormController::BuyRefreshUserInventory() {
  FillUserInventory(true);
  // Purchases come after the hold and take cells of their own, even if the same goods already have
  // a cell with space left.
  for (const auto& [id, units] : m_goodsToBuy) RefreshUserGoods(id, units, false);
}

void ExchangeFormController::RefreshUserGoods(int goodsId, int units, bool showSelect) {
  if (units < 1) return;
  const auto goods = FindGoods(goodsId);
  if (!goods) return;
  for (const auto& cell : m_userGoods) {
    if (units < 1) return;
    if (cell->Goods) continue;
    // With ten to a cell, 23 units become 10, 10 and 3. Whatever finds no empty cell is only
    // logged, and the player's holdings stay as they are.
    const int put = std::min(ExchangeConst::CapacityCap, units);
    cell->Init(showSelect, goods, put, m_cityId, _mExchangeTabSelectType);
    units -= put;
  }
  if (units > 0) Log::Warning("The hold's cells are full: {0} of goods {1} are not shown.", units, goodsId);
}

int ExchangeFormController::EmptyUserCells() const {
  return static_cast<int>(std::ranges::count_if(m_userGoods, [](const auto& cell) { return !cell->Goods; }));
}

// -- The summaries

void ExchangeFormController::BuyRefreshLabels() {
  m_View.BuyOverview.Object()->SetActive(true);
  m_View.SellOverview.Object()->SetActive(false);
  int64_t cost = 0;
  for (const auto& [id, count] : m_goodsToBuy) cost += static_cast<int64_t>(SellPriceOf(id) * count);
  m_View.BuyTypeValue->SetText(std::to_string(m_goodsToBuy.size()));
  m_View.BuyNumValue->SetText(std::to_string(UnitsOf(m_goodsToBuy)));
  m_View.BuyAmountValue->SetText(std::to_string(cost));
}

// Profit compares this city's price with SellPrice, not with what the player once paid. For 5
// units at 120 against a SellPrice of 100, revenue is 600, profit 100, cost 500 and the rate
// 20.0%.
void ExchangeFormController::SellRefreshLabels() {
  m_View.BuyOverview.Object()->SetActive(false);
  m_View.SellOverview.Object()->SetActive(true);
  int64_t revenue = 0;
  int64_t profit = 0;
  for (const auto& [id, count] : m_goodsToSell) {
    const int price = PriceAtCity(id, m_cityId);
    revenue += static_cast<int64_t>(price * count);
    profit += static_cast<int64_t>(count * (price - SellPriceOf(id)));
  }
  const int64_t cost = revenue - profit;
  m_View.SellTypeValue->SetText(std::to_string(m_goodsToSell.size()));
  m_View.SellNumValue->SetText(std::to_string(UnitsOf(m_goodsToSell)));
  m_View.SellAmountValue->SetText(std::to_string(revenue));
  m_View.SellInterestValue->SetText(std::to_string(profit));

  const bool isLoss = profit < 0;
  float percent = 0;
  // The rate is shown without a sign, and the icon and colour tell loss from gain: 5 units at 80
  // against 100 also read 20.0%, as a loss. Zero cost, as with an empty list, leaves 0.0% and
  // avoids the division. Breaking even counts as a gain.
  if (cost != 0) percent = static_cast<float>(isLoss ? -profit : profit) * 100.0f / static_cast<float>(cost);
  m_View.SellInterestLossIcon.Object()->SetActive(isLoss);
  m_View.SellInterestGainIcon.Object()->SetActive(!isLoss);
  const auto text = m_View.SellInterestProfit;
  text->Object().SetActive(true);
  text->SetText(Format("{0:F1}%", percent));
  text->SetColor(isLoss ? kTradeLossColor : kTradeGainColor);
}

void ExchangeFormController::EnterArmyArrived(const UserArmyQueue::EAEnterArmyArrived& event) {
  // Arrivals at other cities are ignored. Only Confirm reads the flag, so nothing has to be
  // redrawn and the pending lists survive.
  if (event.CityId == m_cityId) m_viewOnlyStatus = false;
}

}  // namespace velmora

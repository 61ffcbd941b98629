/*
 * Mirrors the server's state of the trade king: the route of cities, the income and expenses, and
 * the count bought and sold of each good. The full data message rebuilds everything, buy and sell
 * replies replace the trade figures, and leaving a city moves the voyage one step along the list.
 * Each handler stores its data before it fires its event.
 */
#include "models/explore/UserTradeKing.h"

#include "base/Containers.h"
#include "data/TableMgr.h"
#include "data/rows/DRNpccity.h"
#include "data/rows/DRNpcexchangeitem.h"
#include "data/rows/DRTradeofkingreward.h"
#include "messages/TradeKing.h"
#include "models/Loot.h"
#include "models/RequestLayer.h"

namespace velmora {

// The message carries complete totals, not increments, so the old items are dropped first.
void UserTradeKing::UpdateTradeData(const Msg::PbTradeData& data) {
  TradeIncome = data.TradeIncome;
  TradeExpenses = data.TradeExpenses;
  TradeItemDic.clear();
  for (const Msg::PbTradeItem& item : data.TradeItemList) {
    TradeItemDic[item.GoodsId] = {item.GoodsId, item.BuyCount, item.SellCount};
  }
}

// The table lists the highest score first.
int UserTradeKing::GetProfitLevel() const {
  // The first row within reach wins: with scores of 1000 and 500, a profit of 700 passes over the
  // first and takes the level of the second. A profit below the lowest score gives 0, as does a
  // loss.
  if (GetProfit() <= 0) return 0;
  for (const DRTradeofkingreward& row : TableMgr::Rows<DRTradeofkingreward>()) {
    if (row.Score <= GetProfit()) return row.Level;
  }
  return 0;
}

OrderedMap<int, NpcExchangeGoods> UserTradeKing::GetNpcCityGoodsInventory(int cityId) const {
  OrderedMap<int, NpcExchangeGoods> inventory;
  const auto city = TableMgr::GetDataRow<DRNpccity>(cityId);
  if (!city) return inventory;
  for (const auto& entry : city->goodsInfo) {
    const auto row = entry.Goods != 0 ? TableMgr::GetDataRow<DRNpcexchangeitem>(entry.Goods) : nullptr;
    if (!row) continue;
    // A RetailSum of 50 with 12 bought leaves 38. Selling goods back does not raise it.
    const int left = row->RetailSum - ValueOr(TradeItemDic, row->Id).BuyCount;
    inventory.insert_or_assign(row->Id, NpcExchangeGoods(*row, cityId, left));
  }
  return inventory;
}

void UserTradeKing::On(const Msg::NsTradeKingData& message) {
  // The city list is appended to below, so without this a second message would double it.
  Reset();
  NextResetTicks = message.NextResetTicks;
  CityDifficulty = message.CityDifficulty;
  UpdateTradeData(message.TradeData.OrDefault());
  for (const Msg::PbTradeCity& city : message.CityStateList) TradeCityList.push_back({city.CityId, city.CityState});
  EATradeKingDataRefresh::Fire();
}

void UserTradeKing::On(const Msg::NsTradeBuy& message) {
  // A reply without trade data keeps the old figures, yet the refresh still fires.
  if (HasRecord(message, message.TradeData)) UpdateTradeData(*message.TradeData);
  EATradeDataRefresh::Fire();
}

void UserTradeKing::On(const Msg::NsTradeSell& message) {
  if (HasRecord(message, message.TradeData)) UpdateTradeData(*message.TradeData);
  EATradeDataRefresh::Fire();
}

// Relies on the list being in travel order: the next entry becomes the reached city. A city that
// is not on the route changes nothing and fires nothing.
void UserTradeKing::On(const Msg::NsTradeLeaveCity& message) {
  const auto left = std::ranges::find(TradeCityList, message.CityId, &TradeCityVO::CityId);
  if (left == TradeCityList.end()) return;
  left->CityState = Msg::ETradeCityState::Esleave;

  int reachCityId = 0;
  if (const auto reached = std::next(left); reached != TradeCityList.end()) {
    reached->CityState = Msg::ETradeCityState::Esreach;
    reachCityId = reached->CityId;
  }
  EALeaveTradeCity::Fire(message.CityId, reachCityId);
}

void UserTradeKing::On(const Msg::NsTradeFight& message) {
  if (!HasRecord(message, message.BattleData)) return;
  EATradeKingFight::Fire({.m_CityId = message.CityId,
                          .m_PbBattle = MakeRef<Msg::PbBattle>(*message.BattleData),
                          .m_LootResultList = ToLootResults(message.Results),
                          .m_SupplySoldiers = message.SupplyList});
}

void UserTradeKing::NcTradeFight(int32_t cityId, Msg::Nested<Msg::PbArmy> army) {
  SendRequest(Msg::NcTradeFight({.CityId = cityId, .Army = std::move(army)}));
}

void UserTradeKing::NcTradeKingData() { SendRequest(Msg::NcTradeKingData()); }

void UserTradeKing::NcTradeLeaveCity(int32_t cityId) { SendRequest(Msg::NcTradeLeaveCity({.CityId = cityId})); }

}  // namespace velmora

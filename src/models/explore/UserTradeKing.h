#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "data/LootResult.h"
#include "models/ServerModel.h"
#include "models/explore/NpcExchangeGoods.h"

namespace velmora {

struct TradeCityVO {
  int CityId = 0;
  Msg::ETradeCityState CityState{};
};

struct TradeItemVO {
  int GoodsId = 0;
  int BuyCount = 0;
  int SellCount = 0;
};

// The trade king: a timed voyage of buying, selling and fighting along a route of NPC cities. The forms send the
// requests, and the server keeps the score.
class UserTradeKing : public ServerModel<UserTradeKing> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcTradeFight(int32_t cityId, Msg::Nested<Msg::PbArmy> army);
  static void NcTradeKingData();
  static void NcTradeLeaveCity(int32_t cityId);

  struct EATradeKingDataRefresh : HotfixGameEventArgs<EATradeKingDataRefresh> {};
  struct EATradeDataRefresh : HotfixGameEventArgs<EATradeDataRefresh> {};
  struct EALeaveTradeCity : HotfixGameEventArgs<EALeaveTradeCity> {
    int LeaveCityId = 0;
    // 0 after the last city.
    int ReachCityId = 0;
  };
  struct EATradeKingFight : HotfixGameEventArgs<EATradeKingFight> {
    int m_CityId = 0;
    Ref<const Msg::PbBattle> m_PbBattle;
    std::vector<LootResult> m_LootResultList;
    std::vector<int> m_SupplySoldiers;
  };

  void Reset() { *this = {}; }
  void UpdateTradeData(const Msg::PbTradeData& data);

  int GetProfit() const { return TradeIncome - TradeExpenses; }
  int GetProfitLevel() const;
  // What the city's merchant still offers the player, by goods id.
  OrderedMap<int, NpcExchangeGoods> GetNpcCityGoodsInventory(int cityId) const;

  using Handles =
      Messages<Msg::NsTradeKingData, Msg::NsTradeBuy, Msg::NsTradeSell, Msg::NsTradeLeaveCity, Msg::NsTradeFight>;
  void On(const Msg::NsTradeKingData& message);
  void On(const Msg::NsTradeBuy& message);
  void On(const Msg::NsTradeSell& message);
  void On(const Msg::NsTradeLeaveCity& message);
  void On(const Msg::NsTradeFight& message);

  // In the order of travel.
  std::vector<TradeCityVO> TradeCityList;
  OrderedMap<int, TradeItemVO> TradeItemDic;
  int TradeIncome = 0;
  int TradeExpenses = 0;
  int64_t NextResetTicks = 0;
  // A row of Tradeofkingdifficulty.
  int CityDifficulty = 0;

 protected:
  void OnClear() override { Reset(); }
};

}  // namespace velmora

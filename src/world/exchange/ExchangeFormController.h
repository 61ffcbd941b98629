#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "base/Enum.h"
#include "core/world/model/UserArmyQueue.h"
#include "models/explore/CityScreenParams.h"
#include "models/explore/Inventory.h"
#include "models/explore/UserTradeKing.h"
#include "ui/UIFormController.h"
#include "views/world/Exchange.h"
#include "world/exchange/NpcGoodsTemplate.h"
#include "world/exchange/UserGoodsTemplate.h"

namespace velmora {

class CommonTab;

// Opens the exchange at a city of the trade king's route.
struct ExchangeForTradeKingParameters {
  explicit ExchangeForTradeKingParameters(int cityId = 0) : CityId(cityId) {}
  int CityId = 0;
};

VELMORA_ENUM(EExchangeType, ET_Invalid, ET_NpcCity, ET_TradeKing);

// Trading with a city's merchant. On each tab the player taps cells to gather what to buy and what to sell; the form
// shows the merchant's goods and the hold as they would be afterwards, and what the trade costs or earns. Nothing
// changes until the trade is confirmed, and the answer refreshes the form. It works for NPC cities and for the trade
// king's cities alike.
class ExchangeFormController : public UGuiFormController {
 public:
  using Self = ExchangeFormController;
  // An NPC city's exchange, or the trade king's.
  using Parameters = std::variant<CityInfoParameters, ExchangeForTradeKingParameters>;
  // A building of the city opens it with the city alone.
  using AlsoOpensWith = CityInfoParameters;
  static Parameters Sample() { return CityInfoParameters{.CityId = 1, .ViewOnlyStatus = false}; }

  // Four cells a side.
  static constexpr int kCells = 4;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // The player's gold after the pending trade.
  int64_t PostTradeCash() const;
  // What the hold would carry after the pending trade, by goods id.
  GoodsAmounts PostTradeUserInventory() const;

  const GoodsAmounts& GoodsToBuy() const { return m_goodsToBuy; }
  const GoodsAmounts& GoodsToSell() const { return m_goodsToSell; }

 private:
  void OnSwitchTab(CommonTab& tab);
  void SelectTab(EExchangeTabType tab);
  void Reset();
  void RefreshContent();

  void ClickNpcGoods(int goodsId, int amount);
  void ClickUserGoods(int goodsId, int amount, UserGoodsTemplate& cell);
  void Confirm();
  void ConfirmForTradeKing();

  void BuyRefreshNpcInventory();
  void BuyRefreshNpcInventory_TradeKing();
  void SellRefreshNpcInventory();
  void FillNpcCells(const GoodsAmounts& goods, const std::function<Ptr<const NpcExchangeGoods>(int)>& find);
  void FillUserInventory(bool showSelect);
  void BuyRefreshUserInventory();
  // Spreads the units over the empty cells, ten to a cell.
  void RefreshUserGoods(int goodsId, int units, bool showSelect);
  int EmptyUserCells() const;
  void BuyRefreshLabels();
  void SellRefreshLabels();

  void EnterArmyArrived(const UserArmyQueue::EAEnterArmyArrived& event);

  int m_cityId = 0;
  bool m_viewOnlyStatus = false;
  EExchangeType m_ExchangeType = EExchangeType::ET_Invalid;
  EExchangeTabType _mExchangeTabSelectType = EExchangeTabType::EInvalid;
  GoodsAmounts m_goodsToBuy;
  GoodsAmounts m_goodsToSell;
  std::vector<std::unique_ptr<NpcGoodsTemplate>> m_npcGoods;
  std::vector<std::unique_ptr<UserGoodsTemplate>> m_userGoods;
  // The trade king's merchant offers copies of the goods, which the cells point at.
  OrderedMap<int, NpcExchangeGoods> m_TradeKingGoods;
  ExchangeView m_View;  // the elements of its template, bound once
};

}  // namespace velmora

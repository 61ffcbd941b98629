#pragma once

#include <optional>
#include <vector>

#include "dungeon/behaviours/WaitingBehavior.h"
#include "dungeon/entities/Items.h"
#include "dungeon/run/ClientEvents.h"

namespace velmora::pve {

// What is spent in a CostCoin store counts towards unlocking its second list.
VELMORA_ENUM(OpenStoreType, Common = 1, CostCoin = 2);

struct PveStoreItemInfo {
  int itemTableId = 0;
  // The DRPrice row and its currency. The hero always pays in coins.
  int priceId = 0;
  int currencyType = 0;
  int currencyId = 0;
  // Of the whole stack, before reductions.
  int price = 0;
  bool isBought = false;
  // A sample to show. Its serial id names the good, and its count is the number sold.
  Ref<ItemBase> itemEntity;
  PVE_FIELDS(itemTableId, priceId, currencyType, currencyId, price, isBought, itemEntity);

  // One item at the price of the row. Nothing without the row or the item's entity.
  static std::optional<PveStoreItemInfo> Create(Pve& pve, int priceId);
  static std::optional<PveStoreItemInfo> Create(Pve& pve, int itemTableId, int itemNum, int currencyType, int price,
                                                int currencyId, int priceId);
};

struct OpenStoreBehaviorParam final : BehaviorParam {
  // The merchant.
  int serialId = 0;
  OpenStoreType openStoreType = OpenStoreType::Common;
  std::vector<PveStoreItemInfo> storeItemInfos;
  std::vector<PveStoreItemInfo> storeItemInfosByCoins;
  PVE_SAVED(BehaviorParam, serialId, openStoreType, storeItemInfos, storeItemInfosByCoins);
};

// The goods are rolled when the merchant is made. After one sale the merchant leaves.
class OpenStoreBehavior final
    : public PanelBehavior<TableBehavior, OpenStoreBehaviorParam, OpenStoreClientEvent, OpenStoreFinishClientEvent> {
 public:
  // A merchant of these goods, of the Common type.
  static Ref<OpenStoreBehavior> Create(EntityBase& owner, int serialId, std::vector<PveStoreItemInfo> itemInfos,
                                       std::vector<PveStoreItemInfo> itemInfosByCoins);
  static void ClientOpenStore(Pve& pve, const Ref<OpenStoreBehaviorParam>& record) { Show(pve, record); }

 private:
  bool Setup(EntityBase& owner, ParamCells cells) override;
  bool RollGoods(ParamCells cells, std::vector<PveStoreItemInfo>& goods);
  BehaviorState OnAnswer(const OpenStoreFinishClientEvent& answer) override;
  bool ListensAfter(BehaviorState state) const override { return state != BehaviorState::Failure; }
  BehaviorState Buy(PveStoreItemInfo& good);
  void Deliver(HeroEntity& hero, const PveStoreItemInfo& good);
  void Restore() override;
  void Retire() override;
  std::vector<PveStoreItemInfo*> Goods() const;
};

}  // namespace velmora::pve

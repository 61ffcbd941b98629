#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "models/ServerModel.h"

namespace velmora {

// Amounts by goods id.
using GoodsAmounts = OrderedMap<int, int>;

GoodsAmounts ToGoodsAmounts(const std::vector<Msg::Explore::PbAsset>& assets);

struct InventoryUpdateEvent : GameEventArgs<InventoryUpdateEvent> {};

// The trade goods that the player carries.
class Inventory : public ServerModel<Inventory> {
 public:
  static GoodsAmounts& Items();

  static int ItemCount(int goodsId);
  // Also true for an entry that holds 0.
  static bool HasItem(int goodsId) { return Items().contains(goodsId); }
  static bool HasEnoughItems(int goodsId, int count) { return HasItem(goodsId) && ItemCount(goodsId) >= count; }
  static void PushIn(int goodsId, int amount) { Items()[goodsId] += amount; }
  // False, with nothing changed, when there is too little.
  static bool TakeOut(int goodsId, int amount);

  using Handles = Messages<Msg::Explore::NsSyncExploration, Msg::Explore::NsTrade>;
  void On(const Msg::Explore::NsSyncExploration& message);
  void On(const Msg::Explore::NsTrade& message);

 protected:
  void OnClear() override { Items().clear(); }
};

}  // namespace velmora

/*
 * Mirrors the player's goods from the server: a sync or a trade reply replaces the whole map and
 * then announces it.
 */
#include "models/explore/Inventory.h"

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "messages/Explore.h"

namespace velmora {
namespace {

struct Hold {
  GoodsAmounts Items;
};

}  // namespace

GoodsAmounts ToGoodsAmounts(const std::vector<Msg::Explore::PbAsset>& assets) {
  GoodsAmounts amounts;
  // A repeated id keeps its last count.
  for (const Msg::Explore::PbAsset& asset : assets) amounts[asset.Id] = asset.Count;
  return amounts;
}

GoodsAmounts& Inventory::Items() { return AppStatic<Hold>().Items; }

int Inventory::ItemCount(int goodsId) { return ValueOr(Items(), goodsId); }

// Fires no event, unlike the message handlers.
bool Inventory::TakeOut(int goodsId, int amount) {
  if (!HasEnoughItems(goodsId, amount)) return false;
  Items()[goodsId] -= amount;
  // HasItem tests for the entry alone, so a used-up one has to go.
  if (ItemCount(goodsId) == 0) Items().erase(goodsId);
  return true;
}

void Inventory::On(const Msg::Explore::NsSyncExploration& message) {
  Items() = ToGoodsAmounts(message.Inventory);
  InventoryUpdateEvent::Fire();
}

void Inventory::On(const Msg::Explore::NsTrade& message) {
  Items() = ToGoodsAmounts(message.UserInventory);
  InventoryUpdateEvent::Fire();
}

}  // namespace velmora

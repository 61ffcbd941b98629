// Purchases: the gate opens an order, and the store's notification to /OnCharge fulfils it. No money is involved.
#include "data/rows/DRRechargetable.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
namespace {

struct Orders {
  int64_t LastNumber = 0;
  std::map<std::string, int> OpenProducts;  // The row of Rechargetable, by order id.
  VELMORA_SAVED(LastNumber, OpenProducts)
};

NsChargeRsp OpenOrder(Player& player, const NcChargeReq& request) {
  const auto products = Rows<DRRechargetable>();
  const auto product = FindIf(products, [&](const DRRechargetable& row) { return row.Price == request.ProductId; });
  if (!product) throw Refusal("No such product.");

  Orders& orders = player.State<Orders>();
  const std::string orderId = Format("{0}-{1}", player.Id(), ++orders.LastNumber);
  orders.OpenProducts[orderId] = product->Id;
  return NsChargeRsp({.ProductId = request.ProductId, .OrderId = orderId});
}

void Deliver(Player& player, const DRRechargetable& product) {
  auto& bought = player.Info.ChargeInfo->FirstCharges;
  const bool isFirst = !Contains(bought, product.Price);
  AddMoney(player, EMoneyType::MtDiamond, product.ItemNum + (isFirst ? product.FirstDimonCount : 0));
  if (!isFirst) return;
  bought.push_back(product.Price);
  if (product.FirstFreeID > 0) GrantLoot(player, product.FirstFreeType, product.FirstFreeID);
}

HttpReply OnCharge(Realm& realm, const HttpRequest& request) {
  for (Player* player : realm.Players()) {
    if (const auto order = player->State<Orders>().OpenProducts.extract(ValueOr(request.Fields, "orderID"))) {
      Deliver(*player, Row<DRRechargetable>(order.mapped()));
      return {"success"};
    }
  }
  throw Refusal("No such order.");
}

}  // namespace

void RegisterRecharge(Realm& realm) {
  realm.On(OpenOrder);
  realm.On([](Player& player, const NcChargeFailed& request) {
    player.State<Orders>().OpenProducts.erase(request.OrderId);
  });
  realm.Route("/OnCharge", OnCharge);
}

}  // namespace velmora::sandbox

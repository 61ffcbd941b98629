// Purchases: the gate opens an order, and the store's notification to /OnCharge fulfils it. No money is involved.
#include "messages/Recharge.h"

#include "data/TableConst.h"
#include "data/rows/DRRechargetable.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
// Carries a purchase from order to delivery, and pays the gifts that follow from it. OpenOrder
// notes the product under a new order id; OnCharge later finds that id among all players, removes
// it and calls Deliver, which gives diamonds, first-purchase extras and week card days.
// ClaimWeekCard and ClaimFirstReward then draw on what Deliver has recorded. Orders and WeekCard
// are saved with the player, while first purchases are kept in the player's ChargeInfo.
inline namespace VELMORA_UNITY_ID {

struct Orders {
  int64_t LastNumber = 0;
  std::map<std::string, int> OpenProducts;  // The row of Rechargetable, by order id.
  VELMORA_SAVED(LastNumber, OpenProducts)
};

constexpr int kWeekCard = 1;
constexpr int kWeekCardDays = 7;

// A week card pays a gift on each of its days, once a day.
struct WeekCard {
  // Gifts still to be claimed, not days until an end date: a day without a claim uses up none.
  int Days = 0;
  // Starts at -1 because 0 is itself a valid day number and would make a gift look taken on day 0.
  int64_t LastClaimDay = -1;
  VELMORA_SAVED(Days, LastClaimDay)
};

// Whole days of the realm's clock. A claim late on day 4 and another early on day 5 both count,
// however few hours lie between them.
int64_t DayOf(Player& player) { return player.Now() / kTicksPerDay; }

NsWeekCard WeekCardState(Player& player) {
  const WeekCard& card = player.State<WeekCard>();
  return NsWeekCard({.Days = card.Days, .Received = card.LastClaimDay == DayOf(player)});
}

NsWeekCardReceiveAward ClaimWeekCard(Player& player, const NcWeekCardReceiveAward&) {
  WeekCard& card = player.State<WeekCard>();
  Require(card.Days > 0, "No week card is running.");
  Require(card.LastClaimDay != DayOf(player), "Today's gift has been taken.");
  auto products = Rows<DRRechargetable>();
  const auto product = FindIf(products, [](const DRRechargetable& row) { return row.Type == kWeekCard; });
  Require(product != nullptr, "There is no week card.");
  // The gift comes from the first week card row in the table, whichever order paid for the card.
  GrantLoot(player, product->DailyType, product->DailyID);
  --card.Days;
  card.LastClaimDay = DayOf(player);
  return NsWeekCardReceiveAward({.Received = true});
}

NsReceiveFirstReward ClaimFirstReward(Player& player, const NcReceiveFirstReward&) {
  // Relies on CreateProfile having made the ChargeInfo record.
  PbChargeInfo& info = *player.Info.ChargeInfo;
  Require(!info.FirstCharges.empty(), "Nothing has been bought yet.");
  Require(!info.ReceiveReward, "The reward has been taken.");
  GrantLoot(player, LootGoodsType::LootFix, GetIntConst(TableConst::FirstChargeLoot));
  info.ReceiveReward = true;
  return {};
}

NsChargeRsp OpenOrder(Player& player, const NcChargeReq& request) {
  const auto products = Rows<DRRechargetable>();
  // The client's ProductId is matched against the row's Price, while the order keeps the row's Id.
  const auto product = FindIf(products, [&](const DRRechargetable& row) { return row.Price == request.ProductId; });
  if (!product) throw Refusal("No such product.");

  Orders& orders = player.State<Orders>();
  // Player 7's third order is "7-3". The player's id keeps orders of different players apart,
  // which OnCharge needs, as it searches by order id alone.
  const std::string orderId = Format("{0}-{1}", player.Id(), ++orders.LastNumber);
  orders.OpenProducts[orderId] = product->Id;
  return NsChargeRsp({.ProductId = request.ProductId, .OrderId = orderId});
}

void Deliver(Player& player, const DRRechargetable& product) {
  auto& bought = player.Info.ChargeInfo->FirstCharges;
  // Must be worked out before the price is added to the list below. With ItemNum 60 and
  // FirstDimonCount 30, the first purchase at a price gives 90 diamonds and later ones 60.
  const bool isFirst = !Contains(bought, product.Price);
  AddMoney(player, EMoneyType::MtDiamond, product.ItemNum + (isFirst ? product.FirstDimonCount : 0));
  if (isFirst) {
    bought.push_back(product.Price);
    if (product.FirstFreeID > 0) GrantLoot(player, product.FirstFreeType, product.FirstFreeID);
  }
  if (product.Type == kWeekCard) {
    // Days add up, so a second card bought with 3 gifts left makes 10. They are added before the
    // state is pushed, so that the client sees the new count.
    player.State<WeekCard>().Days += kWeekCardDays;
    player.Push(NsWeekCardRecharge({.IsFirst = isFirst}));
    player.Push(WeekCardState(player));
  }
}

HttpReply OnCharge(Realm& realm, const HttpRequest& request) {
  for (Player* player : realm.Players()) {
    // Extracting takes the order out as it is found, so a repeated notification for the same id
    // delivers nothing more and is refused.
    if (const auto order = player->State<Orders>().OpenProducts.extract(ValueOr(request.Fields, "orderID"))) {
      const DRRechargetable& product = Row<DRRechargetable>(order.mapped());
      Deliver(*player, product);
      // Raised after the delivery, so that listeners find the purchase already credited.
      realm.Raise(*player, Recharged{product});
      return {"success"};
    }
  }
  throw Refusal("No such order.");
}

}  // namespace VELMORA_UNITY_ID

void RegisterRecharge(Realm& realm) {
  realm.On(OpenOrder);
  realm.On(ClaimFirstReward);
  realm.On(ClaimWeekCard);
  realm.On([](Player& player, const NcWeekCard&) { return WeekCardState(player); });
  realm.On([](Player& player, const NcChargeFailed& request) {
    player.State<Orders>().OpenProducts.erase(request.OrderId);
  });
  realm.Route("/OnCharge", OnCharge);
}

}  // namespace velmora::sandbox

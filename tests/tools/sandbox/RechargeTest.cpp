#include "data/rows/DRRechargetable.h"
#include "messages/Recharge.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

class RechargeTest : public SandboxTest {
 protected:
  // Opens an order for the product and has the store say that it is paid.
  void Buy(TestClient& client, const DRRechargetable& product) {
    const auto order = client.Ask<NsChargeRsp>(NcChargeReq({.ProductId = product.Price}));
    EXPECT_EQ(Notify(order.OrderId), "success");
  }

  std::string Notify(const std::string& orderId) {
    for (const HttpRoute& route : TheRealm().Routes()) {
      if (route.Pattern == "/OnCharge") return route.Handler(TheRealm(), {.Fields = {{"orderID", orderId}}}).Body;
    }
    throw std::runtime_error("no route for the store");
  }
};

constexpr int kPinchOfDiamonds = 1;
constexpr int kWeekCard = 7;

// A product's first purchase brings its bonus diamonds as well, and later ones only its own; an order is fulfilled
// once, and one that was never opened not at all.
TEST_F(RechargeTest, TheFirstPurchaseOfAProductBringsItsBonusOnce) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const DRRechargetable& pinch = Row<DRRechargetable>(kPinchOfDiamonds);
  const int64_t diamonds = MoneyOf(player, EMoneyType::MtDiamond);
  Buy(client, pinch);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtDiamond), diamonds + pinch.ItemNum + pinch.FirstDimonCount);
  Buy(client, pinch);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtDiamond), diamonds + 2 * pinch.ItemNum + pinch.FirstDimonCount);

  const auto order = client.Ask<NsChargeRsp>(NcChargeReq({.ProductId = pinch.Price}));
  EXPECT_EQ(Notify(order.OrderId), "success");
  EXPECT_THROW(Notify(order.OrderId), Refusal);
  EXPECT_THROW(Notify(order.OrderId + "0"), Refusal);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtDiamond), diamonds + 3 * pinch.ItemNum + pinch.FirstDimonCount);
}

// A week card gives a gift on each of its seven days, one a day.
TEST_F(RechargeTest, AWeekCardPaysOnceADayForItsDays) {
  TestClient& client = LogInVeteran();
  const auto card = [&] {
    client.Inbox.clear();
    return client.Ask<NsWeekCard>(NcWeekCard());
  };
  EXPECT_NO_THROW(client.Ask<NsError>(NcWeekCardReceiveAward()));
  Buy(client, Row<DRRechargetable>(kWeekCard));
  EXPECT_EQ(card().Days, 7);

  EXPECT_TRUE(client.Ask<NsWeekCardReceiveAward>(NcWeekCardReceiveAward()).Received);
  const NsWeekCard taken = card();
  EXPECT_EQ(taken.Days, 6);
  EXPECT_TRUE(taken.Received);
  EXPECT_NO_THROW(client.Ask<NsError>(NcWeekCardReceiveAward()));

  TheRealm().Advance(kTicksPerDay);
  EXPECT_FALSE(card().Received);
  EXPECT_NO_THROW(client.Ask<NsWeekCardReceiveAward>(NcWeekCardReceiveAward()));
  EXPECT_EQ(card().Days, 5);
}

// The first purchase's reward waits for a purchase, and is taken once.
TEST_F(RechargeTest, TheFirstPurchasesRewardIsTakenOnceAfterAPurchase) {
  TestClient& client = LogInNewcomer();
  EXPECT_NO_THROW(client.Ask<NsError>(NcReceiveFirstReward()));
  Buy(client, Row<DRRechargetable>(kPinchOfDiamonds));
  client.Inbox.clear();
  EXPECT_NO_THROW(client.Ask<NsReceiveFirstReward>(NcReceiveFirstReward()));
  EXPECT_TRUE(client.Self().Info.ChargeInfo->ReceiveReward);
  EXPECT_NO_THROW(client.Ask<NsError>(NcReceiveFirstReward()));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox

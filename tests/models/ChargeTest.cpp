#include "core/framework/ClientCoreTimeHelper.h"
#include "data/TableConst.h"
#include "data/rows/DRRechargetable.h"
#include "game/sdk/SDKComponent.h"
#include "messages/Recharge.h"
#include "models/shop/Charge.h"
#include "models/support/ModelFixture.h"
#include "platform/NativeBridge.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Names = std::vector<std::string>;

// The test plays the store: the device takes its requests and says nothing.
class ChargeTest : public ModelFixture {
 protected:
  ChargeTest() {
    m_Tables.Set<DRRechargetable>(
        "#Id\tRechargeID\tChannelType\tPrice\tUSD\tHKD\n1\t1\t2\tother\t5\t5\n2\t1\t1\tgems\t0."
        "99\t7\n3\t2\t1\tchest\t2\t15");
    KeysAsTexts({"Recharge_Description_4", "Recharge_Description_5"});
    m_AfterCoreUpdate = {};
    LogIn();
    HotfixMain::SDK().Get<PlatformSDK>()->IsInited = true;
  }

  Charge& Shop() { return Get<Charge>(); }

  void Describe(const std::string& product, const std::string& fee = "8") {
    PlatformSDK::EAFetchProduct::FireNow({.ProductId = product, .CurrencyType = "HKD", .FeeValue = fee});
  }

  void BeginPayment() {
    Describe("gems");
    EXPECT_TRUE(Shop().TryPay("gems"));
    Push("NsChargeRsp productId: 'gems' orderId: 'first'");
  }

  Names FailedOrders() {
    Names orders;
    for (const auto& request : Sent<Msg::NcChargeFailed>()) orders.push_back(request.OrderId);
    return orders;
  }
};

TEST_F(ChargeTest, TheStoresPriceAndCurrencyReplaceTheTables) {
  EXPECT_EQ(Shop().GetPrice(1), "USD 0.99");
  Describe("gems");
  EXPECT_EQ((Names{Shop().GetPrice(1), Shop().GetPrice(2), Shop().GetPrice(3)}),
            (Names{"HKD 8", "HKD 15", "undefine"}));
}

TEST_F(ChargeTest, AnUnknownProductIsOrderedOnceTheStoreHasDescribedIt) {
  EXPECT_FALSE(Shop().TryPay("gems"));
  EXPECT_FALSE(Shop().TryPay("chest"));
  EXPECT_EQ(m_Toasts, Names{"Recharge_Description_5"});
  Describe("gems");
  EXPECT_EQ(Sent<Msg::NcChargeReq>().at(0).ProductId, "gems");
}

TEST_F(ChargeTest, NothingButItsOwnResultEndsAPayment) {
  BeginPayment();
  Describe("chest");
  PlatformSDK::EAFetchFailed::FireNow();
  Push("NsChargeRsp productId: 'chest' orderId: 'second'");
  EXPECT_EQ(FailedOrders(), Names{"second"});

  PlatformSDK::EAPayResult::FireNow(true);
  EXPECT_EQ(m_Toasts.back(), "Recharge_Description_4");
  EXPECT_FALSE(Shop().CheckFirstCharge("gems"));
  EXPECT_TRUE(Shop().CheckFirstCharge("chest"));
}

TEST_F(ChargeTest, APaymentOutlastsALoginButCountsOnlyForItsPayer) {
  for (const int64_t nextPlayer : {kPlayerId, kPlayerId + 1}) {
    BeginPayment();
    ModelManager::Clear();
    auto snapshot = Snapshot();
    snapshot.UserInfo.Mutable().UserId = nextPlayer;
    LogIn(snapshot);
    PlatformSDK::EAPayResult::FireNow(true);
    EXPECT_EQ(Shop().IsFirstCharge(), nextPlayer != kPlayerId);
  }
}

// The store describes a product once a session; a later description, from a store that changed its mind
// mid-session, does not change a price the player has already been shown.
TEST_F(ChargeTest, AProductIsDescribedOnce) {
  Describe("gems");
  Describe("gems", "9");
  EXPECT_EQ(Shop().GetPrice(1), "HKD 8");
}

TEST_F(ChargeTest, AnOrderForAProductTheStoreNeverDescribedFailsByItsOrder) {
  Push("NsChargeRsp productId: 'chest' orderId: 'lost'");
  EXPECT_EQ(FailedOrders(), Names{"lost"});
  Describe("gems");
  EXPECT_TRUE(Shop().TryPay("gems"));
}

TEST_F(ChargeTest, AFailedPaymentReportsItsOrder) {
  BeginPayment();
  PlatformSDK::EAPayResult::FireNow(false);
  EXPECT_EQ(FailedOrders(), Names{"first"});
  EXPECT_TRUE(Shop().IsFirstCharge());
}

TEST_F(ChargeTest, APurchaseWithoutAnOrderDoesNotBlockLaterOnes) {
  Describe("chest");
  Shop().TryPay("gems");
  Describe("gems", "dear");
  EXPECT_TRUE(Shop().TryPay("chest"));

  ModelManager::Clear();
  LogIn();
  EXPECT_TRUE(Shop().TryPay("chest"));
}

// A product bought before the bonuses' reset is still bought at the reset's very tick, and earns its first-purchase
// bonus again from the tick after.
TEST_F(ChargeTest, AFirstPurchaseBonusComesBackOnlyAfterItsReset) {
  // Played to the tick of the reset, on a clock that stands still.
  Clock::StandStill();
  auto snapshot = Snapshot();
  snapshot.UserInfo.Mutable().ChargeInfo.Mutable().FirstCharges = {"gems"};
  ModelManager::Clear();
  LogIn(snapshot);
  const auto reset = DateTime::TryParse(GetStringConst(TableConst::FirstChargeReset));
  ASSERT_TRUE(reset);
  Clock::Advance(TimeSpan(reset->Ticks() - ClientCoreTimeHelper::ClientTicks() - 1));
  EXPECT_FALSE(Shop().CheckFirstCharge("gems"));
  Clock::Advance(TimeSpan(1));
  EXPECT_FALSE(Shop().CheckFirstCharge("gems"));
  Clock::Advance(TimeSpan(1));
  EXPECT_TRUE(Shop().CheckFirstCharge("gems"));
}

// A login a tick before the reset or at its very tick still has the reset ahead of it; one a tick after has the
// server's list as it stands after the reset, and keeps it.
TEST_F(ChargeTest, ALoginUpToTheResetsTickStillResetsTheBonuses) {
  // Played to the tick of the reset, on a clock that stands still.
  Clock::StandStill();
  const auto reset = DateTime::TryParse(GetStringConst(TableConst::FirstChargeReset));
  ASSERT_TRUE(reset);
  for (const auto& [offset, reopened] : {std::pair{-1, true}, {0, true}, {1, false}}) {
    SCOPED_TRACE(offset);
    // The snapshot tells the server's time as the device's, so the login's difference of clocks is none.
    Clock::Advance(TimeSpan(reset->Ticks() + offset - Clock::Now().Ticks()));
    auto snapshot = Snapshot();
    snapshot.UserInfo.Mutable().ChargeInfo.Mutable().FirstCharges = {"gems"};
    ModelManager::Clear();
    LogIn(snapshot);
    ASSERT_EQ(ClientCoreTimeHelper::ClientTicks(), reset->Ticks() + offset);
    Clock::Advance(TimeSpan(2));
    EXPECT_EQ(Shop().CheckFirstCharge("gems"), reopened);
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

/*
 * Uses and buys items as a veteran and checks that money and bag move together by the amounts in
 * the data tables. Tests note the balance and the count first, send the request, then compare the
 * differences, so they do not depend on what the veteran starts with. Refusals are followed by a
 * second look at the bag, because a refused request must leave it as it was. The buff test also
 * moves the realm's clock, since a buff ends by time and not by a request.
 */
#include "data/TableConst.h"
#include "data/rows/DRAttribute.h"
#include "data/rows/DRQuickpurchase.h"
#include "data/rows/DRUnionshop.h"
#include "messages/Item.h"
#include "messages/LeagueServices.h"
#include "sandbox/features/Leagues.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using ItemsTest = SandboxTest;

// Reads only the first effect of the item's attribute row; an item with no such row, or with an
// empty list, counts as 0 and is passed over by HeldOfType.
int AmountOf(const DRSlgprop& item) {
  const auto effects = FindRow<DRAttribute>(item.AttributeId);
  return effects && !effects->attributeDefine.empty() ? effects->attributeDefine.front().SubPara : 0;
}

// The first item of that type that the player holds and that does something.
const DRSlgprop& HeldOfType(Player& player, EItemType type) {
  for (const DRSlgprop& item : Rows<DRSlgprop>()) {
    // More than one must be held, because the resource test uses two at once. The result refers to
    // the table's row, not to a copy.
    if (static_cast<EItemType>(item.Type) == type && AmountOf(item) > 0 && ItemCount(player, item.Id) > 1) return item;
  }
  throw std::runtime_error("the player holds no such item");
}

TEST_F(ItemsTest, AResourceItemGivesItsAmountForEachUsedAndNoMoreThanTheBagHolds) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const DRSlgprop& fish = HeldOfType(player, EItemType::ItGetFish);
  const int held = ItemCount(player, fish.Id);
  const int64_t before = MoneyOf(player, EMoneyType::MtFish);

  client.Send(NcUseItem({.TableId = fish.Id, .Num = 2}));
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtFish), before + 2 * AmountOf(fish));
  EXPECT_EQ(ItemCount(player, fish.Id), held - 2);
  // Asks for the original count when two are already gone: with 10 held at first, 10 are asked of
  // 8. The request is refused whole and the 8 are not used up.
  EXPECT_EQ(client.Ask<NsError>(NcUseItem({.TableId = fish.Id, .Num = held})).ErrCode,
            EnumValue(ErrorCode::ErrNotEnoughItem));
  EXPECT_EQ(ItemCount(player, fish.Id), held - 2);
}

TEST_F(ItemsTest, ABuffLastsItsTimeAndThenEnds) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const DRSlgprop& buff = HeldOfType(player, EItemType::ItResourceProductionItem);

  client.Send(NcUseItem({.TableId = buff.Id, .Num = 1}));
  EXPECT_EQ(client.Take<NsEnableItemBuff>().ItemBuff->ItemId, buff.Id);
  // The item's amount is its duration in seconds. This stops one second before the end, and the
  // two seconds after it pass the end by one, so the buff is seen on both sides of it.
  TheRealm().Advance(int64_t{AmountOf(buff)} * kTicksPerSecond - kTicksPerSecond);
  EXPECT_EQ(player.Info.ItemBuffs.size(), 1u);
  TheRealm().Advance(2 * kTicksPerSecond);
  EXPECT_EQ(client.Take<NsDisableItemBuff>().ItemId, buff.Id);
  EXPECT_TRUE(player.Info.ItemBuffs.empty());
}

// The diamond shop sells at its row's price for each bought, to exactly the diamonds held and no further, and changes
// nothing when it refuses.
TEST_F(ItemsTest, TheDiamondShopSellsForItsPriceUpToTheDiamondsHeld) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const DRQuickpurchase& goods = Row<DRQuickpurchase>(2);
  const int held = ItemCount(player, goods.ItemId);
  // Leaves the balance at exactly three prices. Two bought leave one price, two more are then
  // refused, and a single one brings it to 0.
  TheRealm().RunCommand("money", {"MtDiamond", std::to_string(3 * goods.Price)});

  client.Send(NcQuickBuySlgProp({.TableId = goods.Id, .Num = 2}));
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtDiamond), goods.Price);
  EXPECT_EQ(ItemCount(player, goods.ItemId), held + 2);
  EXPECT_EQ(client.Ask<NsError>(NcQuickBuySlgProp({.TableId = goods.Id, .Num = 2})).ErrCode,
            EnumValue(ErrorCode::ErrNotEnoughDiamond));
  EXPECT_EQ(ItemCount(player, goods.ItemId), held + 2);
  client.Send(NcQuickBuySlgProp({.TableId = goods.Id, .Num = 1}));
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtDiamond), 0);
  EXPECT_EQ(ItemCount(player, goods.ItemId), held + 3);
}

// Only a member buys at the alliance shop, in the shop's own coin.
TEST_F(ItemsTest, TheAllianceShopSellsToMembersOnly) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const DRUnionshop& goods = Row<DRUnionshop>(1);
  const auto coin = static_cast<EMoneyType>(goods.MoneyType);
  const int64_t coins = MoneyOf(player, coin);
  const int held = ItemCount(player, goods.ItemId);
  // The veteran is in an alliance from the start, so this purchase needs no joining first.
  client.Send(NcLeagueShopBuy({.GoodsId = goods.Id, .Num = 3}));
  EXPECT_EQ(MoneyOf(player, coin), coins - 3 * goods.MoneyNum);
  EXPECT_EQ(ItemCount(player, goods.ItemId), held + 3);

  LeaveLeague(player);
  // Drops what leaving and the purchase sent, so that the next answer read belongs to the request
  // below.
  client.Inbox.clear();
  EXPECT_EQ(client.Ask<NsError>(NcLeagueShopBuy({.GoodsId = goods.Id, .Num = 1})).ErrCode,
            EnumValue(ErrorCode::ErrNotInLeague));
  EXPECT_EQ(ItemCount(player, goods.ItemId), held + 3);
}

// What is missing costs a diamond for each started lot that one diamond buys (200 fish a diamond).
TEST_F(ItemsTest, AShortfallCostsADiamondForEachStartedLot) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const int perDiamond = GetIntConst(TableConst::ResourceConversionFish);
  const int64_t fish = MoneyOf(player, EMoneyType::MtFish);
  const int64_t diamonds = MoneyOf(player, EMoneyType::MtDiamond);
  // At 200 fish a diamond this asks for 401: two full lots and one started, so 3 diamonds. The
  // player gets the 401 asked for, not the 600 that three diamonds would buy.
  client.Send(NcQuickBuyResource({.ResourceType = EMoneyType::MtFish, .Num = 2 * perDiamond + 1}));
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtDiamond), diamonds - 3);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtFish), fish + 2 * perDiamond + 1);
  // An exact lot starts no further one, so it adds a single diamond and the total spent is 4.
  client.Send(NcQuickBuyResource({.ResourceType = EMoneyType::MtFish, .Num = perDiamond}));
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtDiamond), diamonds - 4);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox

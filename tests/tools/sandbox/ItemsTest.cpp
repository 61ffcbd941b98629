#include "data/rows/DRAttribute.h"
#include "messages/Item.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
namespace {

using ItemsTest = SandboxTest;

int AmountOf(const DRSlgprop& item) {
  const auto effects = FindRow<DRAttribute>(item.AttributeId);
  return effects && !effects->attributeDefine.empty() ? effects->attributeDefine.front().SubPara : 0;
}

// The first item of that type that the player holds and that does something.
const DRSlgprop& HeldOfType(Player& player, EItemType type) {
  for (const DRSlgprop& item : Rows<DRSlgprop>()) {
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
  TheRealm().Advance(int64_t{AmountOf(buff)} * kTicksPerSecond - kTicksPerSecond);
  EXPECT_EQ(player.Info.ItemBuffs.size(), 1u);
  TheRealm().Advance(2 * kTicksPerSecond);
  EXPECT_EQ(client.Take<NsDisableItemBuff>().ItemId, buff.Id);
  EXPECT_TRUE(player.Info.ItemBuffs.empty());
}

}  // namespace
}  // namespace velmora::sandbox

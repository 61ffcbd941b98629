#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Format.h"
#include "base/Strings.h"
#include "data/TableMgr.h"
#include "data/rows/DRRechargegift.h"
#include "data/rows/DRSevendays.h"
#include "economy/ChargeGiftList.h"
#include "economy/WelfareViews.h"
#include "messages/Activity.h"
#include "models/activities/ActivityDataModel.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserInfo.h"
#include "panels/params/QuickBuyParameters.h"
#include "panels/support/ScreenFixture.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/economy/Activities.h"
#include "ui/ids/economy/Daily.h"
#include "ui/ids/economy/Quickbuy.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using OffersTest = ScreenFixture;
using testing::Contains;
using testing::Not;

// The first day's gift of the seven days at sea is one 10,000 fish (loot 1182).
TEST_F(OffersTest, ADayOfTheSevenIsClaimedOnceAndItsGiftReachesTheBag) {
  constexpr int kFirstDaysGift = 1002;
  const int64_t before = Get<UserBagModel>().GetItemNumById(kFirstDaysGift);
  Open(UIFormId::ActivitySevenDayWelfare, SampleActivity(Msg::EActivityType::SevenDay));
  m_Player.Tap("ActivitySevenDayWelfare/Reward0/BG");
  m_Player.ExpectVisible("ActivitySevenDayWelfare/Reward0/Geted");
  EXPECT_EQ(CountSent("Msg.NcGetSevenDayWelfare"), 1);
  EXPECT_EQ(Get<UserBagModel>().GetItemNumById(kFirstDaysGift), before + 1);

  m_Player.Tap("ActivitySevenDayWelfare/Reward0/BG");
  m_Player.ExpectText("Toast/Text", "*");
  EXPECT_EQ(CountSent("Msg.NcGetSevenDayWelfare"), 0);
}

// On the seventh day each day is claimed in turn, and each keeps its tick, the last claim too.
TEST_F(OffersTest, EveryDayOfTheSevenKeepsItsTickOnceAllAreClaimed) {
  Server("activity SevenDay 0 7");
  Open(UIFormId::ActivitySevenDayWelfare, SampleActivity(Msg::EActivityType::SevenDay));
  for (int day = 0; day < 7; ++day) {
    m_Player.Tap(Format("ActivitySevenDayWelfare/Reward{0}/BG", day));
    m_Player.ExpectVisible(Format("ActivitySevenDayWelfare/Reward{0}/Geted", day));
  }
  EXPECT_EQ(CountSent("Msg.NcGetSevenDayWelfare"), 7);
  for (int day = 0; day < 7; ++day) m_Player.ExpectVisible(Format("ActivitySevenDayWelfare/Reward{0}/Geted", day));
}

// A calendar of six days fills six of the form's seven places and leaves the last empty.
TEST_F(OffersTest, ASixDayCalendarLeavesTheSeventhPlaceEmpty) {
  const std::string sample = SampleTable("sevendays.txt");
  const std::string seventhDay = "17\t1\t7\tLootFix\t1195\t1\n";
  ASSERT_NE(sample.find(seventhDay), std::string::npos);
  SetTable<DRSevendays>(ReplaceAll(sample, seventhDay, ""));
  Open(UIFormId::ActivitySevenDayWelfare, SampleActivity(Msg::EActivityType::SevenDay));
  // The sixth day gives five of item 1051 (loot 1187).
  m_Player.ExpectText("ActivitySevenDayWelfare/Reward5/LeftNum", "5");
  m_Player.ExpectHidden("ActivitySevenDayWelfare/Reward6/WelfareItem");
}

// A calendar of eight days shows its first seven, the seventh day's captain in the last place.
TEST_F(OffersTest, AnEightDayCalendarShowsItsFirstSevenDays) {
  const std::string sample = SampleTable("sevendays.txt");
  SetTable<DRSevendays>(sample + "18\t1\t8\tLootFix\t1182\t0\n");
  Open(UIFormId::ActivitySevenDayWelfare, SampleActivity(Msg::EActivityType::SevenDay));
  m_Player.ExpectPicture("ActivitySevenDayWelfare/Reward6/HeroIcon", "*/HeroCard/Hero17.png");
}

// The satchel (pack 3) is on offer for three days from the moment the server offered it, in seconds of the captain's
// account.
TEST_F(OffersTest, AChestOfferLeavesTheListOnceItsThreeDaysHaveRunOut) {
  constexpr int kSatchel = 3;
  const Msg::PbActivity chests = SampleActivity(Msg::EActivityType::DiamondGiftPack);
  const auto listed = [&] { return RechargeGiftPackList::GetShowChargeList(chests.Type, &chests).value(); };
  EXPECT_THAT(listed(), Contains(kSatchel));
  // Offered in the captain's first second, long before the veteran's last three days.
  Get<ActivityDataModel>().ActivityData[chests.Id][kSatchel - 1] = 1;
  EXPECT_THAT(listed(), Not(Contains(kSatchel)));
  // A captain made this moment, offered it in his first second, has it for his first three days.
  Get<UserInfo>().CreateTick = TimeHelper::ClientTicks();
  EXPECT_THAT(listed(), Contains(kSatchel));
}

// The offer is there until its last second, and gone at the first after it.
TEST_F(OffersTest, AChestOfferLastsToItsLastSecond) {
  constexpr int kSatchel = 3;
  const Msg::PbActivity chests = SampleActivity(Msg::EActivityType::DiamondGiftPack);
  const auto listed = [&] { return RechargeGiftPackList::GetShowChargeList(chests.Type, &chests).value(); };
  const int64_t now = TimeHelper::ClientTicks() / kTicksPerSecond;
  const int64_t created = Get<UserInfo>().CreateTick / kTicksPerSecond;
  const int lasts = TableMgr::GetDataRow<DRRechargegift>(kSatchel)->TimeLimit;
  auto& offered = Get<ActivityDataModel>().ActivityData[chests.Id][kSatchel - 1];
  offered = static_cast<int>(now + 1 - lasts - created);
  ASSERT_GE(offered, 1);
  EXPECT_THAT(listed(), Contains(kSatchel));
  offered = static_cast<int>(now - lasts - created);
  EXPECT_THAT(listed(), Not(Contains(kSatchel)));
}

// The fish that the quick purchase offers: the shortfall itself, then the bag's own fish, each named, described and
// counted as the bag holds it.
TEST_F(OffersTest, EachOfferNamesItsItemAndCountsWhatTheBagHolds) {
  Server("item 1001 -9999");
  Server("item 1001 7");
  Open(UIFormId::QuickBuy, QuickBuyParameters(2050, ConditionType::Fish));
  m_Player.ExpectText("QuickBuy/Content/#1/ItemName_Txt", "All You Lack");
  m_Player.ExpectText("QuickBuy/Content/#1/ItemDes_Txt", "Buys exactly the missing fish.");
  // The shortfall is bought, never held, so it shows no count.
  m_Player.ExpectText("QuickBuy/Content/#1/ItemNum_Txt", "");
  m_Player.ExpectText("QuickBuy/Content/#2/ItemName_Txt", "1,000 Fish");
  m_Player.ExpectText("QuickBuy/Content/#2/ItemDes_Txt", "Gives 1,000 fish.");
  m_Player.ExpectText("QuickBuy/Content/#2/ItemNum_Txt", "7");
  m_Player.Tap("QuickBuy/Content/#2/UseItem_Btn");
  m_Player.ExpectText("QuickBuy/Content/#2/ItemNum_Txt", "6");
}

// Each resource's shortfall is told under its own title, against what the captain holds of that resource.
TEST_F(OffersTest, EachResourcesShortfallIsCountedInThatResource) {
  struct Case {
    ConditionType Lacking;
    const char* Money;
    const char* Title;
  };
  for (const auto& [lacking, money, title] : std::vector<Case>{{ConditionType::Fish, "MtFish", "Get Fish"},
                                                               {ConditionType::Wood, "MtWood", "Get Wood"},
                                                               {ConditionType::Stone, "MtStone", "Get Stone"},
                                                               {ConditionType::Iron, "MtIron", "Get Iron"},
                                                               {ConditionType::Gold, "MtGold", "Get Gold"}}) {
    SCOPED_TRACE(title);
    for (const char* other : {"MtFish", "MtWood", "MtStone", "MtIron", "MtGold"}) Server(Format("money {0} 0", other));
    Server(Format("money {0} 300", money));
    Open(UIFormId::QuickBuy, QuickBuyParameters(900, lacking));
    m_Player.ExpectText("QuickBuy/TitleTxt", title);
    m_Player.ExpectText("QuickBuy/ResourceNum_Txt", "300/900");
    UIExtension::CloseUIForm(UIFormId::QuickBuy);
    m_Player.WaitClosed("QuickBuy");
  }
}

// The daily tour's tile tells where today's tour sets out and how far it has come.
TEST_F(OffersTest, TheTourTileNamesItsFirstPortAndItsProgress) {
  Open(UIFormId::Daily);
  m_Player.ExpectText("Daily/Start", "Sets out from Port Merrow");
  m_Player.ExpectText("Daily/Progeress", "Ports reached: 0/5");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

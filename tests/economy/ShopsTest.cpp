#include <algorithm>
#include <utility>

#include "base/DateTime.h"
#include "base/Format.h"
#include "data/ChargeUtil.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRPub.h"
#include "data/rows/DRRechargetable.h"
#include "data/rows/DRSlgprop.h"
#include "data/support/TestTables.h"
#include "economy/draw/LuckDrawFormController.h"
#include "economy/draw/LuckDrawResultFormController.h"
#include "economy/draw/LuckDrawShowtimeFormController.h"
#include "economy/draw/SLGPubFormController.h"
#include "economy/items/SLGBagFormController.h"
#include "economy/items/ShopFormController.h"
#include "economy/purchase/FirstRechargeFormController.h"
#include "economy/purchase/WeekCardFormController.h"
#include "messages/Item.h"
#include "models/shop/LuckDrawModel.h"
#include "panels/support/ScreenFixture.h"
#include "support/LogCapture.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/economy/Draw.h"
#include "ui/ids/economy/Items.h"
#include "ui/ids/heroes/Heroes.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(BagOrderTest, NewFirstThenKnownRowsByGradeThenByHigherId) {
  TestTables tables;
  tables.Set<DRSlgprop>("#Id\tGrade\n1\t1\n2\t3\n3\t3\n4\t2\n5\t1");
  std::vector<UserBagModel::Item> items{{.ID = 2},
                                        {.ID = 1, .New = true},
                                        {.ID = 99},
                                        {.ID = 3},
                                        {.ID = 4},
                                        {.ID = 5, .New = true},
                                        {.ID = 98, .New = true}};
  std::ranges::stable_sort(items, &SLGBagFormController::SortItems);
  std::vector<int> ids;
  for (const auto& item : items) ids.push_back(item.ID);
  EXPECT_EQ(ids, (std::vector{5, 1, 98, 3, 2, 4, 99}));
}

TEST(FirstRechargeTest, OffersTheChannelsFewestDiamondsOfAnyKindAndTheEarliestOfEquals) {
  TestTables tables;
  const auto channel = std::exchange(ChargeUtil::ChargeChannel(), ChargeUtil::EChargeChannel::ECC_Android);
  tables.Set<DRRechargetable>(
      "#Id\tRechargeID\tType\tItemNum\tChannelType\n1\t1\t0\t100\t1\n2\t2\t0\t50\t2\n3\t3\t2\t80\t1\n4\t4\t0\t80\t1");
  const auto offered = FirstRechargeFormController::PickMinRecharge();
  ChargeUtil::ChargeChannel() = channel;
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->Id, 3);
}

TEST(LuckDrawPayTest, OnlyTheMissingTicketsArePaidFor) {
  TestTables tables;
  tables.Set<DRPub>("#Id\tItemnum\tMoneynum\n1\t1\t50\n2\t2\t50");
  const DRPub& one = *TableMgr::GetDataRow<DRPub>(1);
  const DRPub& two = *TableMgr::GetDataRow<DRPub>(2);
  EXPECT_EQ(LuckDrawFormController::PayFor(one, 1, 3), 0);
  EXPECT_EQ(LuckDrawFormController::PayFor(one, 10, 3), 350);
  EXPECT_EQ(LuckDrawFormController::PayFor(two, 10, 5), 750);
  EXPECT_EQ(LuckDrawFormController::PayFor(two, 10, 0), 1000);
}

TEST(LuckDrawRevealTest, TheRarestHeroCountsAFragmentForItsHeroAndSkipsTheUnknown) {
  TestTables tables;
  tables.Set<DRAvatarcards>("#Id\tUR\n1\t3\n2\t2\n3\t1");
  tables.Set<DRMainhero>("#Id\tAvatarid\tFragmentId\n11\t1\t501\n12\t2\t502\n13\t3\t503");
  const std::map<int, int> fragments{{501, 11}, {502, 12}, {503, 13}};
  const auto hero = [](int id) { return LuckDrawReward::FromHero(id); };
  const auto fragment = [](int id) {
    return LuckDrawReward{.Item = {.ID = id, .Num = 5, .ItemType = LootGoodsType::SlgheroFragment}};
  };
  const LuckDrawReward item{.Item = {.ID = 100025, .Num = 1, .ItemType = LootGoodsType::Slgprop}};
  using Shown = LuckDrawShowtimeFormController;
  EXPECT_EQ(Shown::CheckMaxUR({item}, fragments), EHeroUR::N);
  EXPECT_EQ(Shown::CheckMaxUR({item, hero(11)}, fragments), EHeroUR::R);
  EXPECT_EQ(Shown::CheckMaxUR({hero(11), hero(12), item}, fragments), EHeroUR::Sr);
  EXPECT_EQ(Shown::CheckMaxUR({hero(12), fragment(503)}, fragments), EHeroUR::Ssr);
  EXPECT_EQ(Shown::CheckMaxUR({fragment(999), hero(77)}, fragments), EHeroUR::N);
}

using LuckDrawRevealScreenTest = ScreenFixture;

// The heroes' screen closes the reveal when it opens, at once the second time, when it is already loaded.
TEST_F(LuckDrawRevealScreenTest, TheBackKeySkipsToTheHeroesAndClosesTheRevealOnce) {
  LogCapture log;
  for (int round = 0; round < 2; ++round) {
    Open(UIFormId::LuckDrawShowtime, LuckDrawShowtimeFormController::Sample());
    m_Player.Back();
    m_Player.WaitOpen("HeroGet");
    m_Player.WaitClosed("LuckDrawShowtime");
    UIExtension::CloseUIForm(UIFormId::HeroGet);
    m_Player.WaitClosed("HeroGet");
  }
  EXPECT_FALSE(log.Contains("has Removed"));
}

TEST(TavernTest, APubNeverDrawnAtIsFreeAndTheWaitCountsFromTheLastCup) {
  TestTables tables;
  tables.Set<DRPub>("#Id\tTimecd\n1\t28800");
  const DRPub& pub = *TableMgr::GetDataRow<DRPub>(1);
  const int64_t now = DateTime(2026, 12, 28, 9, 0, 0).Ticks();
  const auto info = [](int64_t lastCup) {
    return LuckDrawModel::LuckDrawInfo(Msg::PBLuckDrawInfo({.LuckDrawTableId = 1, .LastDrinkOneTimeStamp = lastCup}));
  };
  EXPECT_EQ(SLGPubFormController::OneCupWait(info(0), pub, now), 0);
  EXPECT_EQ(SLGPubFormController::OneCupWait(info(now - 3600 * kTicksPerSecond), pub, now), 25200);
  EXPECT_EQ(SLGPubFormController::OneCupWait(info(now - 9 * 3600 * kTicksPerSecond), pub, now), 0);
}

using TavernScreenTest = ScreenFixture;

// The Salty Dog pours a free cup every eight hours: one drunk all but two seconds ago, or all but one, is still paid
// for when the tavern opens and free again once those seconds have run out.
TEST_F(TavernScreenTest, ACupComesFreeAgainWhenItsWaitRunsOut) {
  const auto saltyDog = Get<LuckDrawModel>().GetLuckDrawInfoById(1);
  ASSERT_TRUE(saltyDog);
  for (const int left : {2, 1}) {
    SCOPED_TRACE(Format("{0}s left", left));
    saltyDog->LastDrinkOneTimeStamp = TimeHelper::ClientTicks() - (8 * 3600 - left) * kTicksPerSecond;
    Open(UIFormId::SLGPub);
    m_Player.ExpectText("SLGPub/OneCup_Txt", "One cup");
    m_Player.Advance(static_cast<float>(left + 1));
    m_Player.ExpectText("SLGPub/OneCup_Txt", "Free");
    UIExtension::CloseUIForm(UIFormId::SLGPub);
    m_Player.WaitClosed("SLGPub");
  }
}

// The tavern has four tables: a fifth open pub that the server names is left out with a word in the log, and the
// four before it keep their tables.
TEST_F(TavernScreenTest, AFifthOpenPubIsLeftOutOfTheFourTables) {
  LogCapture log;
  std::string pubs;
  for (const int pub : {1, 2, 1, 1, 2}) pubs += " infos { luckDrawTableId: " + std::to_string(pub) + " isOpen: 1 }";
  Server("push Msg.NsResponseLuckDrawInfos" + pubs);
  Open(UIFormId::SLGPub);
  m_Player.ExpectVisible("SLGPub/WineTable3");
  EXPECT_TRUE(log.Contains("no table for the pub 2"));
}

using ShopScreenTest = ScreenFixture;

// The alliance shop's first goods cost 100 alliance coins: a member with exactly that buys one, and one coin short he
// is told so and nothing is asked of the server.
TEST_F(ShopScreenTest, TheAllianceShopSellsForExactlyItsPriceAndNotForACoinLess) {
  Server("money MtLeagueCoin 100");
  Open(UIFormId::Shop, EShopType::StLeagueShop);
  m_Player.ExpectText("Shop/CurrencyNum", "100");
  m_Player.Tap("Shop/ShopItemContent/#1/Button1");
  EXPECT_EQ(CountSent("Msg.NcLeagueShopBuy"), 1);
  // What was bought flies off as its picture: the fish of item 1002 (slgprop.txt).
  m_Player.ExpectPicture("ItemGetEffect/RootArea/#1/PropBg/Icon", "*/SlgPropIcon/DoubleFishFoam.png");
  m_Player.ExpectText("Shop/CurrencyNum", "0");

  // The coins have changed twice since the shop opened, and each change sets the buttons anew: a tap still buys one.
  Server("money MtLeagueCoin 250");
  m_Player.Advance(1);
  m_Player.Tap("Shop/ShopItemContent/#1/Button1");
  EXPECT_EQ(CountSent("Msg.NcLeagueShopBuy"), 1);
  m_Player.ExpectText("Shop/CurrencyNum", "150");

  Server("money MtLeagueCoin 99");
  m_Player.Advance(1);
  m_Player.Tap("Shop/ShopItemContent/#1/Button1");
  m_Player.ExpectText("Toast/Text", "Not enough alliance coins.");
  EXPECT_EQ(CountSent("Msg.NcLeagueShopBuy"), 0);
}

using BagScreenTest = ScreenFixture;

// The tip's pointer stands under the middle of the cell chosen, for the first of a row and for those further along it.
TEST_F(BagScreenTest, TheTipPointsAtTheChosenCell) {
  Open(UIFormId::SLGBag);
  for (const char* cell :
       {"SLGBag/ItemHorizontalContent/#4", "SLGBag/ItemHorizontalContent/#2", "SLGBag/ItemHorizontalContent/#1"}) {
    SCOPED_TRACE(cell);
    m_Player.Tap(cell);
    m_Player.Advance(0.5f);
    const Rect chosen = m_Player.Shown(cell);
    const Rect pointer = m_Player.Shown("SLGBag/Arrow_GO");
    EXPECT_NEAR(pointer.x + pointer.width / 2, chosen.x + chosen.width / 2, 1.0f);
  }
}

// On opening, the first cell is chosen while the tip is still being laid out: the pointer stands on the tip's top
// edge under that cell, not where the tip was before it was placed.
TEST_F(BagScreenTest, TheTipPointsAtTheFirstCellOnOpening) {
  Open(UIFormId::SLGBag);
  m_Player.Advance(0.5f);
  const Rect chosen = m_Player.Shown("SLGBag/ItemHorizontalContent/#1");
  const Rect pointer = m_Player.Shown("SLGBag/Arrow_GO");
  const Rect tip = m_Player.Shown("SLGBag/MiddleContainer");
  EXPECT_NEAR(pointer.x + pointer.width / 2, chosen.x + chosen.width / 2, 1.0f);
  EXPECT_NEAR(pointer.y, tip.y + tip.height, pointer.height);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

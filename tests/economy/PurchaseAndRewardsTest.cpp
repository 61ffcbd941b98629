#include <string>

#include "data/rows/DRQuickpurchase.h"
#include "data/support/TestTables.h"
#include "drive/Journey.h"
#include "economy/quickbuy/QuickBuyItem.h"
#include "economy/rewards/ItemGetEffectFormController.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "messages/Item.h"
#include "messages/Player.h"
#include "models/player/UserCurrency.h"
#include "panels/items/SLGItemHelper.h"
#include "panels/params/ConfirmCostParam.h"
#include "panels/params/QuickBuyParameters.h"
#include "panels/params/RewardShowParameters.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/Economy.h"
#include "ui/ids/economy/Activities.h"
#include "ui/ids/economy/Draw.h"
#include "ui/ids/economy/Items.h"
#include "ui/ids/economy/Purchase.h"
#include "ui/ids/economy/Quickbuy.h"
#include "ui/ids/economy/Rewards.h"
#include "ui/ids/economy/Speedup.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using EconomyTest = ScreenFixture;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The tap fails because the button refuses it, and not because it cannot be found.
const auto kDisabled = ThrowsMessage<drive::Failure>(HasSubstr("it is disabled"));
using enum Msg::EMoneyType;

LootResult Loot(LootGoodsType type, int id, int num, bool isNew = false) { return {id, EnumValue(type), num, isNew}; }

TEST(QuickBuyListTest, OnlyExperienceIsSortedAndTheShortfallLeads) {
  TestTables tables;
  tables.Set<DRQuickpurchase>(
      "#Id\tType\tPrice\n1\t6\t90\n2\t1006\t500\n3\t6\t10\n4\t1\t90\n5\t1001\n6\t1\t10\n7\t1001");
  const auto ids = [](QuickBuyItemType type) {
    std::vector<int> result;
    for (const auto goods : QuickBuyItem::GetQuickItemsByType(type)) result.push_back(goods->Id);
    return result;
  };
  EXPECT_EQ(ids(QuickBuyItemType::Exp), (std::vector{2, 3, 1}));
  EXPECT_EQ(ids(QuickBuyItemType::Fish), (std::vector{7, 4, 6}));
}

TEST_F(EconomyTest, AShortfallIsMadeUpWithABoughtItemAndDiamonds) {
  Server("money MtFish 500");
  Server("money MtDiamond 100");
  Server("item 1001 0");
  Open(UIFormId::QuickBuy, QuickBuyParameters(2050, ConditionType::Fish));
  m_Player.ExpectText("QuickBuy/ResourceNum_Txt", "500/2050");
  // The fish's offers are listed, so the word that there are none is not shown.
  m_Player.ExpectHidden("QuickBuy/NoProp");
  Shot("quick-buy");
  // The first of the fish items, sold at its row's own price.
  m_Player.ExpectText("QuickBuy/Content/#2/Price_Txt", "5");
  m_Player.Tap("QuickBuy/Content/#2/Buy_Btn");
  m_Player.Tap("QuickBuy/Content/#2/UseItem_Btn");
  m_Player.ExpectText("QuickBuy/ResourceNum_Txt", "1500/2050");
  m_Player.ExpectText("QuickBuy/Content/#1/Price_Txt", "3");
  m_Player.Tap("QuickBuy/Content/#1/Buy_Btn");
  m_Player.WaitClosed("QuickBuy");
  EXPECT_EQ(Get<UserCurrency>().GetCurrenciesValue(MtFish), 2050);
  EXPECT_EQ(Get<UserCurrency>().GetCurrenciesValue(MtDiamond), 92);

  Open(UIFormId::QuickBuy, QuickBuyParameters(2050, ConditionType::Fish));
  EXPECT_THAT([&] { m_Player.Tap("QuickBuy/Content/#1/Buy_Btn"); }, kDisabled);
}

// What each shortage is titled and how it counts. The veteran is at level 25, which asks for 24,000 experience, and
// holds a third of it; wood is counted against what the order needs, and a queue that is not leased against the hour
// that it needs.
TEST_F(EconomyTest, EveryKindOfShortageIsTitledAndCounted) {
  using enum ConditionType;
  Server("money MtWood 500");
  struct Case {
    ConditionType Type;
    const char* Title;
    const char* Element;
    const char* Shows;
  };
  for (const auto& [type, title, element, shows] : {
           Case{Exp, "Get Experience", "QuickBuy/ResourceNum_Txt", "8000/24K"},
           Case{Wood, "Get Wood", "QuickBuy/ResourceNum_Txt", "500/3600"},
           Case{LeaseQueue, "Hire a Queue", "QuickBuy/QueueInfo", "00:00:00 /01:00:00"},
           Case{ActionPower, "Get Action Power", "QuickBuy/ResourceNum_Txt", "*/148"},
           // The veteran has hired no queue: none of its time is left.
           Case{EspecialQueue, "Hire a Queue", "QuickBuy/EspecialQueueInfo", "Hired for 00:00:00"},
           Case{Gold, "Get Gold", "QuickBuy/ResourceNum_Txt", "*/3600"},
           Case{Item, nullptr, nullptr, nullptr},
       }) {
    SCOPED_TRACE(EnumName(type));
    Open(UIFormId::QuickBuy, QuickBuyParameters(3600, type));
    if (type == Exp) Shot("quick-buy-experience");
    if (title) m_Player.ExpectText("QuickBuy/TitleTxt", title);
    if (element) m_Player.ExpectText(element, shows);
    // The hired queue's time is told only where a queue is to be hired.
    if (type != EspecialQueue) m_Player.ExpectHidden("QuickBuy/EspecialQueueInfo");
    if (type == Exp) {
      m_Player.ExpectText("QuickBuy/TypeText", "Lv.25");
      // The 16,000 that are lacking, at ten a diamond.
      m_Player.ExpectText("QuickBuy/Content/#1/Price_Txt", "1600");
    }
    m_Player.Tap("QuickBuy/Close_Btn");
    m_Player.WaitClosed("QuickBuy");
  }
}

// The queue's offer hires the queue, and is not sold as an item: 200 diamonds hire it for two days, which the form
// then counts down (less the moments since the purchase).
TEST_F(EconomyTest, TheQueuesOfferHiresTheQueueForItsTwoDays) {
  Server("money MtDiamond 1000");
  Server("item 2061 -99");
  Open(UIFormId::QuickBuy, QuickBuyParameters(3600, ConditionType::EspecialQueue));
  m_Player.ExpectText("QuickBuy/EspecialQueueInfo", "Hired for 00:00:00");
  m_Player.Tap("QuickBuy/Content/#1/Buy_Btn");
  EXPECT_EQ(CountSent("NcBuyBuildingQueueTime"), 1);
  m_Player.ExpectText("QuickBuy/EspecialQueueInfo", "Hired for 1D 23:59:*");
}

TEST_F(EconomyTest, RewardsShowAsWhatTheyAreAndTellOfThemselves) {
  using enum LootGoodsType;
  const std::vector loot = {Loot(Money, 2, 50), Loot(Slghero, 1, 1, true), Loot(Slgprop, 4201, 10),
                            Loot(Slgprop, 2042, 1234567)};
  Open(UIFormId::RewardShow, RewardShowParameters{loot});
  m_Player.ExpectText("RewardShow/Content", "50 1 New 10 1h 1234567");
  EXPECT_EQ(m_Player.Find("RewardShow/Content/#1/Icon")->GetComponent<Image>()->GetSprite(),
            AssetLibrary::Instance().FindSprite("Icon/CutDiamondSky"));
  m_Player.ExpectVisible("RewardShow/Content/#2/HeroIcon");

  std::string tip;
  m_Player.AfterFrame = [&] {
    const auto title = m_Player.Find("CommonItemTips/TipsTitle");
    if (title && std::exchange(tip, TextOf(title)).empty()) Shot("reward-tip");
  };
  m_Player.Hold("RewardShow/Content/#1/BG", 1);
  m_Player.AfterFrame = nullptr;
  EXPECT_EQ(tip, "Diamonds");
  m_Player.WaitClosed("CommonItemTips");
  m_Player.Tap("RewardShow/Ok");

  Open(UIFormId::ItemGet, loot);
  Shot("item-get");
  m_Player.Tap("ItemGet/BtnOk");
  Open(UIFormId::RandomBox, loot);
  m_Player.ExpectText("RandomBox/Content", "10 1h 1234567");
}

TEST_F(EconomyTest, AChestOpensAndAnItemNamesItsSources) {
  SLGItemHelper::UseItem2Server(5011, 0, Msg::ESpeedUpTypeEnum::SuNone, 2);
  m_Player.ExpectVisible("RandomBox/Content/#2");
  m_Player.Tap("RandomBox/Confirm");

  Open(UIFormId::ItemGetWay, 1001);
  m_Player.ExpectText("ItemGetWay/Content", "Buy it in the shop Finish tasks");
  Shot("item-ways");
  m_Player.Tap("ItemGetWay/BtnClose");
  Open(UIFormId::ItemGetWay, 4201);
  m_Player.ExpectText("ItemGetWay/Content", "Recruit in the tavern");
}

TEST_F(EconomyTest, ACostCanBeConfirmedAsSoonAsItCanBePaid) {
  Server("item 5002 1");
  Server("money MtDiamond 599");
  bool isConfirmed = false;
  Open(UIFormId::ConfirmCostSlgProp,
       ConfirmCostParam{5002, 2, "Reset", "Forget all your talents?", {kUnowned, [&] { isConfirmed = true; }}});
  m_Player.ExpectText("ConfirmCostSlgProp/CostNum", "600");
  Shot("cost");
  EXPECT_THAT([&] { m_Player.Tap("ConfirmCostSlgProp/ConfimBtn"); }, kDisabled);
  Server("item 5002 2");
  m_Player.ExpectText("ConfirmCostSlgProp/CostNum", "2");
  m_Player.Tap("ConfirmCostSlgProp/ConfimBtn");
  EXPECT_TRUE(isConfirmed);
}

// A form that shows what it was opened with leaves when opened with nothing, rather than stand empty or throw.
TEST_F(EconomyTest, AFormThatNeedsItsValueLeavesWhenOpenedWithNothing) {
  m_Errors.Allow("to show anything, and was opened with nothing.");
  for (const FormId form : {UIFormId::QuickBuy,
                            UIFormId::SpeedUpCommon,
                            UIFormId::ConfirmCostSlgProp,
                            UIFormId::ItemGet,
                            UIFormId::RandomBox,
                            UIFormId::RewardShow,
                            UIFormId::ItemGetWay,
                            UIFormId::ShowRewards,
                            UIFormId::Shop,
                            UIFormId::LuckDraw,
                            UIFormId::LuckDrawPreview,
                            UIFormId::LuckDrawResult,
                            UIFormId::LuckDrawShowtime,
                            UIFormId::ActivityCharge,
                            UIFormId::ActivityDailyCharge,
                            UIFormId::ActivityRechargeBoost,
                            UIFormId::ActivityVelmoraToken,
                            UIFormId::RechargeGiftPack,
                            UIFormId::ActivitySevenDayWelfare,
                            UIFormId::ActivityStrongest,
                            UIFormId::ActivityVelmora,
                            UIFormId::ActivityAdmiralLevel,
                            UIFormId::ActivityRegister}) {
    UIExtension::OpenUIForm(form);
    m_Player.Advance(0.5f);
    EXPECT_FALSE(IsOpen(form)) << EnumName(form);
    m_Errors.Check();
  }
}

// A gain flies a third of the way, then two thirds, to where it lands, bent to one side by the same amount.
TEST(RewardFlightTest, AGainFliesFromWhereItWasWonToWhereItLands) {
  const auto path = ItemGetEffectFormController::FlightPath({0, 0}, {300, 600});
  ASSERT_EQ(path.size(), 4u);
  EXPECT_EQ(path.front(), Vector3(0, 0, 0));
  EXPECT_EQ(path.back(), Vector3(300, 600, 0));
  const Vector3 bend = path[1] - Vector3(100, 200, 0);
  EXPECT_LT(glm::length(path[2] - Vector3(200, 400, 0) - bend), 0.01f);
  EXPECT_GT(glm::length(bend), 1);
}

// The bend turns to the right of a flight straight up, and to the left of one towards the right.
TEST(RewardFlightTest, TheBendTurnsToOneSideOfTheWay) {
  constexpr float kBend = ItemGetEffectHelper::CurveCtrl;
  EXPECT_EQ(ItemGetEffectFormController::FlightPath({0, 0}, {0, 300})[1], Vector3(kBend, 100, 0));
  EXPECT_EQ(ItemGetEffectFormController::FlightPath({0, 0}, {300, 0})[1], Vector3(100, -kBend, 0));
}

TEST_F(EconomyTest, GainsFlyOneAfterTheOtherAndATicketIsShownOffFirst) {
  Open(UIFormId::ItemGetEffect);
  const auto flying = [root = m_Player.Find("ItemGetEffect/RootArea")] { return root->ChildCount() - 1; };
  ItemEffectParameters gains;
  gains.AddMoneyType(MtGold, {500, 600}, 10);
  EXPECT_FALSE(gains.AddItem(-1, 1, {}));
  gains.AddItem(2041, 1, {500, 1500});
  gains.AddItem(100025, 3, {500, 600});
  ItemGetEffectHelper::ShowEffect(gains);
  m_Player.Advance(0.2f);
  EXPECT_EQ(flying(), 1);
  m_Player.Advance(0.7f);
  EXPECT_EQ(flying(), 3);
  // Each flies as its own picture: the gold as its coins (slgcurrency.txt), the goods as their icons in slgprop.txt.
  m_Player.ExpectPicture("ItemGetEffect/RootArea/#1/ValueEffectImage", "*/Icon/TwoCoinsGold.png");
  m_Player.ExpectPicture("ItemGetEffect/RootArea/#2/PropBg/Icon", "*/SlgPropIcon/HourglassGold.png");
  m_Player.ExpectPicture("ItemGetEffect/RootArea/#3/PropBg/Icon", "*/SlgPropIcon/BeerSteinGold.png");
  // Nine tenths of its second on the way, the gold is all but at the counters of diamonds and gold.
  const auto centre = [this](const std::string& element) {
    return m_Player.Find(element)->GetComponent<RectTransform>()->ScreenRect().Center();
  };
  const Vector2 counters = centre("ItemGetEffect/DiamondAndGoldArea");
  EXPECT_LT(glm::distance(centre("ItemGetEffect/RootArea/#1"), counters),
            glm::distance(Vector2(500, 600), counters) / 4);
  Shot("flying");
  m_Player.Advance(1);
  EXPECT_EQ(TextOf(m_Player.Find("ItemGetEffect/RootArea")), "Tavern Token ×3");
  m_Player.Advance(2);
  EXPECT_EQ(flying(), 0);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

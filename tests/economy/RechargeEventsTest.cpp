#include <gtest/gtest.h>

#include "base/Format.h"
#include "base/Strings.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRCumulativerecharge.h"
#include "data/rows/DRDailyrecharge.h"
#include "data/rows/DRRechargegift.h"
#include "data/support/TestTables.h"
#include "economy/purchase/ActivityChargeFormController.h"
#include "economy/purchase/ActivityRechargeBoostFormController.h"
#include "economy/purchase/ActivityVelmoraTokenFormController.h"
#include "economy/purchase/RechargeGiftPackFormController.h"
#include "engine/ui/RectTransform.h"
#include "models/activities/ActivityCenterModel.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/account/Settings.h"
#include "ui/ids/economy/Purchase.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Kind = Msg::EActivityType;
using Tier = ActivityChargeItem::Param;

TEST(VoyageTokenTest, AFullLineStillCountsTheItemsItListsAndTakesNoMore) {
  ActivityVelmoraTokenFormController::ItemLine line;
  for (const auto& [item, count] : std::vector<std::pair<int, int>>{
           {1, 10}, {2, 1}, {1, 10}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {2, 4}, {7, 1}, {5, 2}}) {
    ActivityVelmoraTokenFormController::AddItem(line, item, count);
  }
  std::vector<std::pair<int, int64_t>> listed(line.begin(), line.end());
  EXPECT_EQ(listed, (std::vector<std::pair<int, int64_t>>{{1, 20}, {2, 5}, {3, 1}, {4, 1}, {5, 3}}));
}

class ChargeActivityTest : public testing::Test {
 protected:
  ChargeActivityTest() { tables.Set<DRCumulativerecharge>("#Id\tGearDiamond\n1\t100\n2\t500\n3\t1000\n4\t500"); }

  Tier Make(int id, int amount, bool claimed = false) const {
    const auto row = TableMgr::GetDataRow<DRCumulativerecharge>(id);
    return {.m_DR = row, .m_Finish = amount >= row->GearDiamond, .m_GetReward = claimed};
  }

  TestTables tables;
};

TEST_F(ChargeActivityTest, TheBarRunsFromTheLastTierReachedToTheNext) {
  struct Case {
    int Amount;
    int Top;
    ActivityChargeFormController::Gauge Expected;
  };
  for (const auto& [amount, top, expected] : std::vector<Case>{
           {600, 1000, {500, 1000, 0.2f}},
           {0, 1000, {0, 100, 0}},
           // Every tier reached: the bar ends at the table's largest, which it never starts from.
           {1000, 1000, {500, 1000, 1}},
           {1500, 1000, {500, 1000, 1}},
           // An activity without a record reads -1, and the bar stays empty rather than running backwards.
           {-1, 1000, {0, 100, 0}},
       }) {
    // Nor does the order of the table's rows move the bar: the highest tier is listed first as well as last.
    for (const std::vector<Tier>& tiers : {std::vector{Make(1, amount), Make(2, amount), Make(3, amount)},
                                           std::vector{Make(3, amount), Make(2, amount), Make(1, amount)}}) {
      const auto gauge = ActivityChargeFormController::Measure(tiers, amount, top);
      EXPECT_EQ(gauge.Begin, expected.Begin) << amount << " from tier " << tiers.front().m_DR->Id;
      EXPECT_EQ(gauge.End, expected.End) << amount << " from tier " << tiers.front().m_DR->Id;
      EXPECT_FLOAT_EQ(gauge.Progress, expected.Progress) << amount << " from tier " << tiers.front().m_DR->Id;
    }
  }
}

TEST_F(ChargeActivityTest, ClaimableTiersLeadThenThoseAheadThenTheClaimed) {
  std::vector tiers = {Make(3, 600), Make(2, 600, true), Make(4, 600), Make(1, 600)};
  std::ranges::stable_sort(tiers, &ActivityChargeFormController::SortTiers);
  std::vector<int> ids;
  for (const Tier& tier : tiers) ids.push_back(tier.m_DR->Id);
  EXPECT_EQ(ids, (std::vector{1, 4, 3, 2}));
}

TEST(GiftPackTest, PricesBeforeTheDiscountAndBonusDigits) {
  using Pack = RechargeGiftPackFormController::GiftPackItem;
  EXPECT_EQ(Pack::OriginalPrice(500, 5), 1000);
  EXPECT_EQ(Pack::OriginalPrice(4.99f, 5), 10);
  EXPECT_EQ(Pack::OriginalPrice(300, 7.5f), 400);
  EXPECT_EQ(Pack::DigitIcons(1250), (std::vector<std::string>{"1_04", "2_04", "5_04", "0_04"}));
  EXPECT_EQ(Pack::DigitIcons(10), (std::vector<std::string>{"1_04", "0_04"}));
  // A single diamond is still told of; a pack of none (a diamond pack's empty cell) shows no figure.
  EXPECT_EQ(Pack::DigitIcons(1), (std::vector<std::string>{"1_04"}));
  EXPECT_EQ(Pack::DigitIcons(0), (std::vector<std::string>{}));
}

// Packs of the same weight keep the table's order, the first row first; a heavier one leads.
TEST(GiftPackTest, PacksOfOneWeightStandInTheirTablesOrder) {
  TestTables tables;
  tables.Set<DRRechargegift>("#Id\tRate\n1\t5\n2\t5\n3\t9");
  const auto pack = [](int id) { return *TableMgr::GetDataRow<DRRechargegift>(id); };
  EXPECT_TRUE(RechargeGiftPackFormController::SortPacks(pack(1), pack(2)));
  EXPECT_FALSE(RechargeGiftPackFormController::SortPacks(pack(2), pack(1)));
  EXPECT_FALSE(RechargeGiftPackFormController::SortPacks(pack(1), pack(1)));
  EXPECT_TRUE(RechargeGiftPackFormController::SortPacks(pack(3), pack(1)));
}

TEST(RechargeBoostTest, OnlyAFinishedLastStepOpensTheGrandChest) {
  TestTables tables;
  tables.Set<DRDailyrecharge>("#Id\tGearNum\tSupperGearReward\n13\t3\t0\n15\t5\t1211");
  using Boost = ActivityRechargeBoostFormController;
  const auto& third = *TableMgr::GetDataRow<DRDailyrecharge>(13);
  const auto& last = *TableMgr::GetDataRow<DRDailyrecharge>(15);
  EXPECT_FLOAT_EQ(Boost::Measure(third, false).Done, 2);
  EXPECT_FLOAT_EQ(Boost::Measure(third, true).Done, 3);
  EXPECT_FALSE(Boost::Measure(third, true).BigBoxFinish);
  EXPECT_FALSE(Boost::Measure(last, false).BigBoxFinish);
  EXPECT_TRUE(Boost::Measure(last, true).BigBoxFinish);
}

class RechargeScreenTest : public ScreenFixture {
 protected:
  Msg::PbActivity Running(Kind kind) {
    ActivityCenterModel::NcInitActivityCenter();
    m_Player.Advance(0.5f);
    for (const Msg::PbActivity& activity : Get<ActivityCenterModel>().Activities) {
      if (activity.Type == EnumValue(kind)) return activity;
    }
    ADD_FAILURE() << "no activity of kind " << EnumValue(kind);
    return {};
  }

  // Purchases go through the store, which asks for a bound account.
  void BindAccount() {
    Open(UIFormId::SettingAccount);
    m_Player.Tap("SettingAccount/BtnBinding");
    m_Player.Back();
    m_Player.WaitClosed("SettingAccount");
  }

  int ShownRows(const std::string& content) {
    const auto parent = m_Player.Find(content);
    int count = 0;
    for (int i = 0; i < parent->ChildCount(); ++i) count += parent->Child(i)->ActiveSelf() ? 1 : 0;
    return count;
  }
};

// The rows of the first listing are still loading when the activity changes; only the second listing's may land.
// A week card's last day may still be taken; once none is left, nothing is offered and nothing counts down.
TEST_F(RechargeScreenTest, AWeekCardsLastDayIsStillOffered) {
  Open(UIFormId::WeekCard);
  Server("push Msg.NsWeekCard days: 1");
  m_Player.ExpectText("WeekCard/LabDays", "1");
  m_Player.ExpectVisible("WeekCard/BtnReceive");
  m_Player.ExpectVisible("WeekCard/CountDown");
  Server("push Msg.NsWeekCard days: 0 received: true");
  m_Player.ExpectHidden("WeekCard/BtnReceive");
  m_Player.ExpectHidden("WeekCard/CountDown");
}

// The days a week card has left are the server's, asked for at each opening: a card bought runs seven, and once
// today's gift is taken the form opened again shows six and offers nothing more today.
TEST_F(RechargeScreenTest, AWeekCardOpenedAgainShowsTheDaysTheServerHasLeft) {
  BindAccount();
  Open(UIFormId::WeekCard);
  m_Player.ExpectHidden("WeekCard/CountDown");
  m_Player.Tap("WeekCard/BtnRechrage");
  m_Player.Tap("Confirm/Confirm");
  m_Player.WaitOpen("ItemGet");
  m_Player.Tap("ItemGet/BtnOk");
  m_Player.WaitClosed("ItemGet");
  m_Player.ExpectText("WeekCard/LabDays", "7");
  m_Player.Tap("WeekCard/BtnReceive");
  m_Player.Advance(1);
  UIExtension::CloseUIForm(UIFormId::WeekCard);
  m_Player.WaitClosed("WeekCard");

  Open(UIFormId::WeekCard);
  m_Player.ExpectText("WeekCard/LabDays", "6");
  m_Player.ExpectVisible("WeekCard/CountDown");
  EXPECT_FALSE(m_Player.Find("WeekCard/BtnReceive")->GetComponent<CommonButton>()->Enabled());
}

// A week card bought shows its 300 diamonds (rechargetable.txt's row 7); the first purchase shows loot 901's two
// goods before them, a renewal the diamonds alone.
TEST_F(RechargeScreenTest, AWeekCardBoughtShowsItsDiamondsAfterTheFirstGiftsGoods) {
  struct Case {
    const char* IsFirst;
    int Rows;
  };
  for (const auto& [isFirst, rows] : std::vector<Case>{{"true", 3}, {"false", 1}}) {
    SCOPED_TRACE(isFirst);
    Open(UIFormId::WeekCard);
    Server(Format("push Msg.NsWeekCardRecharge isFirst: {0}", isFirst));
    m_Player.WaitOpen("ItemGet");
    m_Player.ExpectRows("ItemGet/Content", rows);
    m_Player.ExpectText(Format("ItemGet/Content/#{0}", rows), "300");
    m_Player.Tap("ItemGet/BtnOk");
    m_Player.WaitClosed("ItemGet");
    UIExtension::CloseUIForm(UIFormId::WeekCard);
    m_Player.WaitClosed("WeekCard");
  }
}

TEST_F(RechargeScreenTest, AListingRebuiltBeforeItsRowsHaveLoadedShowsEachTierOnce) {
  const Msg::PbActivity hoard = Running(Kind::CumulativeRecharge);
  int rowsAtOpening = -1;
  m_Player.AfterFrame = [&] {
    if (rowsAtOpening >= 0 || !IsOpen(UIFormId::ActivityCharge)) return;
    rowsAtOpening = ShownRows("ActivityCharge/Content");
    ActivityDataModel::EAActivityUpdate::FireNow({.Activities = {hoard.Id}});
    ActivityDataModel::EAActivityUpdate::FireNow({.Activities = {hoard.Id}});
  };
  UIExtension::OpenUIForm(UIFormId::ActivityCharge, hoard);
  m_Player.WaitOpen("ActivityCharge");
  m_Player.AfterFrame = nullptr;
  m_Player.Advance(1);
  EXPECT_EQ(rowsAtOpening, 0);
  EXPECT_EQ(ShownRows("ActivityCharge/Content"), 6);
}

// An event that lasts a hundred days from the captain's first counts down what is left of them: the veteran's account
// is ninety days old when the test starts, so ten days less the moments since, read a minute apart.
TEST_F(RechargeScreenTest, AnEventBoundToTheAccountsAgeCountsDownItsDaysLeft) {
  constexpr int kLimitedByAccountAge = 3;
  Msg::PbActivity hoard = Running(Kind::CumulativeRecharge);
  hoard.LimitType = kLimitedByAccountAge;
  hoard.LimitParam = 100 * 24 * 3600;
  Open(UIFormId::ActivityCharge, hoard);
  m_Player.ExpectText("ActivityCharge/TimeText", "9D 23:59:*");
  m_Player.Advance(60);
  m_Player.ExpectText("ActivityCharge/TimeText", "9D 23:58:*");
}

// The diamond rides the hoard's bar while a tier is still ahead, one diamond short of the grand tier's 20,000 too
// (economy/purchase/cumulativerecharge.txt), and leaves it once the bar is full.
TEST_F(RechargeScreenTest, TheHoardsDiamondLeavesTheBarOnlyOnceItIsFull) {
  Open(UIFormId::ActivityCharge, Running(Kind::CumulativeRecharge));
  struct Case {
    const char* Amount;
    const char* Shown;
    bool Riding;
  };
  for (const auto& [amount, shown, riding] :
       std::vector<Case>{{"0", "0", true}, {"19999", "19K", true}, {"20000", "20K", false}}) {
    Server(Format("activity CumulativeRecharge 0 {0}", amount));
    m_Player.ExpectText("ActivityCharge/CurNum", shown);
    if (riding) {
      m_Player.ExpectVisible("ActivityCharge/DiamondIcon");
    } else {
      m_Player.ExpectHidden("ActivityCharge/DiamondIcon");
    }
  }
}

// Below the last step the count reads against the five steps; on the last, it stands alone.
TEST_F(RechargeScreenTest, TheTidesCountDropsItsTotalOnTheLastStep) {
  Open(UIFormId::ActivityRechargeBoost, Running(Kind::RechargeBoost));
  m_Player.ExpectText("ActivityRechargeBoost/LabMaxCount", "5");
  m_Player.ExpectVisible("ActivityRechargeBoost/MaxSlash");
  // Step 15 of dailyrecharge.txt is the last of five.
  Server("activity RechargeBoost 0 15");
  m_Player.ExpectHidden("ActivityRechargeBoost/MaxSlash");
  m_Player.ExpectText("ActivityRechargeBoost/LabMaxCount", "");
}

// A tide whose group has no steps in the table (here they all belong to another) draws an empty bar and marks nothing
// off on it, even once the step the server names has been climbed.
TEST_F(RechargeScreenTest, ATideWithoutStepsDrawsAnEmptyBar) {
  const std::string sample = SampleTable("dailyrecharge.txt");
  const std::string elsewhere = ReplaceAll(sample, "\t1\tDailyrecharge_", "\t2\tDailyrecharge_");
  ASSERT_NE(elsewhere, sample);
  SetTable<DRDailyrecharge>(elsewhere);
  const Msg::PbActivity tide = Running(Kind::RechargeBoost);
  Server("activity RechargeBoost 1 100");
  Open(UIFormId::ActivityRechargeBoost, tide);
  m_Player.ExpectFill("ActivityRechargeBoost/Slider", 0);
  EXPECT_EQ(ShownRows("ActivityRechargeBoost/SliderSplitParent"), 0);
}

// The steps above the one the captain stands on are locked, and that step itself is not, on the first step and on the
// second (step 12 of dailyrecharge.txt).
TEST_F(RechargeScreenTest, TheTidesStepsAboveTheCurrentOneAreLocked) {
  Open(UIFormId::ActivityRechargeBoost, Running(Kind::RechargeBoost));
  for (const auto& [step, shown] : std::vector<std::pair<const char*, int>>{{nullptr, 1}, {"12", 2}}) {
    if (step) Server(Format("activity RechargeBoost 0 {0}", step));
    const std::string row = Format("ActivityRechargeBoost/Grid/#{0}/", shown);
    const std::string next = Format("ActivityRechargeBoost/Grid/#{0}/", shown + 1);
    m_Player.ExpectText(row + "LabCount", Format("{0}/5", shown));
    m_Player.ExpectHidden(row + "BeforeTheTime");
    m_Player.ExpectVisible(next + "BeforeTheTime");
  }
}

// The rising tide's five steps: four marks split its bar into fifths.
TEST_F(RechargeScreenTest, TheMarksSplitTheTidesBarIntoItsSteps) {
  Open(UIFormId::ActivityRechargeBoost, Running(Kind::RechargeBoost));
  const auto bar = m_Player.Find("ActivityRechargeBoost/SliderSplitParent");
  const float fifth = bar->GetComponent<RectTransform>()->Width() / 5;
  ASSERT_GT(fifth, 10);
  ASSERT_EQ(ShownRows("ActivityRechargeBoost/SliderSplitParent"), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(bar->Child(i)->GetComponent<RectTransform>()->AnchoredPosition().x,
                    fifth * static_cast<float>(i + 1))
        << "mark " << i + 1;
  }
}

// The token's first line sums the extra rewards of all five of the voyage's tasks (nauticaltoken.txt): one of each of
// its two items a task. The second sums those of the tasks finished: 25,000 fish finish the task of any kind and the
// task of fish, and no other.
TEST_F(RechargeScreenTest, TheTokensLinesSumTheExtraRewardsOfEveryTaskAndOfTheFinishedOnes) {
  Open(UIFormId::ActivityVelmoraToken, Running(Kind::Velmora));
  m_Player.ExpectRows("ActivityVelmoraToken/Content1", 2);
  m_Player.ExpectText("ActivityVelmoraToken/Content1/#1/LeftNum", "5");
  m_Player.ExpectText("ActivityVelmoraToken/Content1/#2/LeftNum", "5");
  Server("activity Velmora 0 25000");
  m_Player.ExpectRows("ActivityVelmoraToken/Content2", 2);
  m_Player.ExpectText("ActivityVelmoraToken/Content2/#1/LeftNum", "2");
  m_Player.ExpectText("ActivityVelmoraToken/Content2/#2/LeftNum", "2");
}

TEST_F(RechargeScreenTest, TheTokensBuyButtonWorksAgainAfterAPaymentThatEndedWhileItWasClosed) {
  BindAccount();
  const Msg::PbActivity voyage = Running(Kind::Velmora);
  Open(UIFormId::ActivityVelmoraToken, voyage);
  // The first purchase asks the store about the product, and the button stays usable meanwhile.
  m_Player.Tap("ActivityVelmoraToken/BuyBtn");
  m_Player.Tap("Confirm/Cancel");
  m_Player.WaitClosed("Confirm");
  m_Player.Tap("ActivityVelmoraToken/BuyBtn");
  m_Player.WaitOpen("Confirm");
  UIExtension::CloseUIForm(UIFormId::ActivityVelmoraToken);
  m_Player.WaitClosed("ActivityVelmoraToken");
  m_Player.Tap("Confirm/Cancel");
  m_Player.WaitClosed("Confirm");

  Open(UIFormId::ActivityVelmoraToken, voyage);
  m_Player.Tap("ActivityVelmoraToken/BuyBtn");
  m_Player.WaitOpen("Confirm");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

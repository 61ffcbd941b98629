#include "core/world/events/WorldEvents.h"
#include "data/rows/DRSlgprop.h"
#include "economy/speedup/SpeedUpRules.h"
#include "messages/Item.h"
#include "messages/Soldier.h"
#include "models/city/UserSoldier.h"
#include "models/research/CollegeTech.h"
#include "panels/helpers/UIHelper.h"
#include "panels/support/ScreenFixture.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/economy/Speedup.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using enum Msg::ESpeedUpTypeEnum;

class SpeedUpTest : public ScreenFixture {
 protected:
  static constexpr int kTech = 201;
  // Five minutes off research, an item of a type numbered unlike its id.
  static constexpr int kMidnightOil = 2011;

  // One diamond for a minute.
  void OpenResearch(int seconds) {
    *Get<CollegeTech>().GetQueue(0) = {0, kTech, TimeHelper::ClientTicks() + seconds * kTicksPerSecond, 2 * seconds};
    Open(UIFormId::SpeedUpCommon, SpeedUpParameters{SuTechnology,
                                                    "Research",
                                                    1,
                                                    seconds,
                                                    2 * seconds,
                                                    kTech,
                                                    {kUnowned, [this] { ++m_Finishes; }},
                                                    {},
                                                    {},
                                                    "Copper Sheathing"});
  }

  static std::vector<int> ItemsFor(Msg::ESpeedUpTypeEnum queue, int seconds) {
    std::vector<int> ids;
    for (const auto item : SpeedUpRules::ItemsFor(queue, seconds)) ids.push_back(item->Id);
    return ids;
  }

  int m_Finishes = 0;
};

TEST_F(SpeedUpTest, ListsTheNearestItemFirstAndOnlyWhatFitsTheQueue) {
  EXPECT_EQ(ItemsFor(SuBuilding, 3000), (std::vector{2071, 2072, 2002, 2001, 2003, 2041, 2042, 2043}));
  // Halfway between five minutes and an hour, the shorter wins.
  EXPECT_EQ(ItemsFor(SuProduceSoldier, 1950), (std::vector{2071, 2021, 2022, 2023, 2041, 2042, 2043}));
  EXPECT_EQ(ItemsFor(SuLegionMarch, 60), (std::vector{2053}));
}

TEST_F(SpeedUpTest, KeepsToItsOwnQueueWhenTheBagOrAnotherQueueChanges) {
  OpenResearch(UIHelper::FreeAccelerationTime() + 630);
  m_Player.ExpectText("SpeedUpCommon/TitleTxt", "Research");
  m_Player.ExpectText("SpeedUpCommon/BuildingName", "Copper Sheathing");
  m_Player.ExpectText("SpeedUpCommon/Content/#1/Price_Txt", "11");
  m_Player.ExpectHidden("SpeedUpCommon/NoProp");
  Shot("speed-up");
  m_Player.Advance(300);
  Server(Format("item {0} 3", kMidnightOil));
  WorldEvents::EASpeedUpRefreDownTime::Fire();
  m_Player.Advance(0.5f);
  EXPECT_EQ(TextOf(m_Player.Find("SpeedUpCommon/Content/#1/Price_Txt")), "6");
  // The row counts the oil the bag holds under the item's own id.
  m_Player.ExpectText("SpeedUpCommon/Content/=Midnight Oil (5m)/../../ItemNum_Txt", "3");

  Get<CollegeTech>().GetQueue(0)->Reset();
  CollegeTech::EANsTechnologyInQueue::Fire();
  m_Player.WaitClosed("SpeedUpCommon");
}

TEST_F(SpeedUpTest, TheLastMinutesAreFreeAndTheEndClosesIt) {
  OpenResearch(UIHelper::FreeAccelerationTime() + 10);
  m_Player.ExpectText("SpeedUpCommon/Content/#1/Price_Txt", "1");
  m_Player.Advance(12);
  m_Player.ExpectVisible("SpeedUpCommon/Content/#1/UseItem_GreenBtn");
  m_Player.Advance(UIHelper::FreeAccelerationTime());
  EXPECT_FALSE(IsOpen(UIFormId::SpeedUpCommon));
}

// The speed-up stays through a queue's last second, opened with a second left or counted down into it, and goes only
// when the queue ends. An opening takes half a second, so the queue of five seconds is in its last when looked at.
TEST_F(SpeedUpTest, StaysOpenThroughTheQueuesLastSecond) {
  for (const auto& [seconds, wait] : std::vector<std::pair<int, float>>{{1, 0.0f}, {5, 3.75f}}) {
    SCOPED_TRACE(Format("{0}s left", seconds));
    OpenResearch(seconds);
    m_Player.Advance(wait);
    EXPECT_TRUE(IsOpen(UIFormId::SpeedUpCommon));
    m_Player.Advance(1);
    EXPECT_FALSE(IsOpen(UIFormId::SpeedUpCommon));
  }
}

// Five free minutes and two diamonds a minute: the queue is free from its last five minutes on, and before them each
// minute that has begun is paid.
TEST(FinishNowTest, IsFreeWithinTheFreeMinutesAndPaysForTheMinutesBeforeThem) {
  struct Case {
    int Remaining;
    int Free;
    bool IsFree;
    int Price;
  };
  for (const auto& [remaining, free, isFree, price] : {
           Case{299, 300, true, 0},
           Case{300, 300, true, 0},
           Case{301, 300, false, 2},
           Case{360, 300, false, 2},
           Case{361, 300, false, 4},
           // Without the free item nothing is free, not even the last second.
           Case{1, 0, false, 2},
       }) {
    SCOPED_TRACE(Format("{0}s left, {1}s free", remaining, free));
    const auto finish = SpeedUpRules::FinishNowOf(remaining, free, 2);
    EXPECT_EQ(finish.Free, isFree);
    EXPECT_EQ(finish.Price, price);
  }
}

TEST_F(SpeedUpTest, AsksBeforeWasteAndRefusesWithoutDiamonds) {
  OpenResearch(3000);
  m_Player.Tap("SpeedUpCommon/Content/#2/UseItem_Btn");
  m_Player.Tap("Confirm/Cancel");
  EXPECT_EQ(CountSent("NcUseItem"), 0);

  // The minutes before the free ones, at one diamond each, started minutes counted whole.
  const int price = (3000 - UIHelper::FreeAccelerationTime() + 59) / 60;
  Server(Format("money MtDiamond {0}", price - 1));
  m_Player.Tap("SpeedUpCommon/Content/#1/Buy_Btn");
  EXPECT_EQ(m_Finishes, 0);
  Server(Format("money MtDiamond {0}", price));
  m_Player.Tap("SpeedUpCommon/Content/#1/Buy_Btn");
  EXPECT_EQ(m_Finishes, 1);
  EXPECT_FALSE(IsOpen(UIFormId::SpeedUpCommon));
}

TEST_F(SpeedUpTest, AnItemIsTooMuchOnlyWhenTheQueueIsShorterThanIt) {
  // Five minutes off a building queue, and a march's share of the way, which is never too much.
  const auto fiveMinutes = TableMgr::GetDataRow<DRSlgprop>(2001);
  const auto shareOfTheWay = TableMgr::GetDataRow<DRSlgprop>(2053);
  EXPECT_TRUE(SpeedUpRules::IsItemUseOverNeedValue(*fiveMinutes, 299));
  EXPECT_FALSE(SpeedUpRules::IsItemUseOverNeedValue(*fiveMinutes, 300));
  EXPECT_FALSE(SpeedUpRules::IsItemUseOverNeedValue(*shareOfTheWay, 1));
}

TEST_F(SpeedUpTest, CancelsOnceHoweverOftenItWasRebuilt) {
  OpenResearch(3000);
  Server("item 2011 3");
  Server("item 2011 4");
  m_Player.Tap("SpeedUpCommon/Cancel_Btn");
  m_Player.Tap("Confirm/Confirm");
  EXPECT_EQ(CountSent("NcTechnologyUpgradeCancel"), 1);
  EXPECT_FALSE(IsOpen(UIFormId::SpeedUpCommon));
}

// A cure cancelled from its speed-up form is cancelled on the server: the form closes and the clinic's queue empties.
TEST_F(SpeedUpTest, CancelsACureOnTheServer) {
  Server("soldiers 101 100 30");
  UserSoldier::NcCureSoldier(Msg::NcCureSoldier({.TableIDs = {101}, .Counts = {20}}));
  m_Player.Advance(1);
  const auto& cure = Get<UserSoldier>().Cure;
  ASSERT_GT(cure.TotalSecond(), 0);
  Open(UIFormId::SpeedUpCommon, SpeedUpParameters{.SpeedType = SuCureSoldier,
                                                  .Title = "Cure",
                                                  .RemainingTime = cure.RemainSecond(),
                                                  .TotalTime = cure.TotalSecond(),
                                                  .MarchId = cure.TimerId});
  m_Player.Tap("SpeedUpCommon/Cancel_Btn");
  m_Player.Tap("Confirm/Confirm");
  EXPECT_EQ(CountSent("NcCureCancel"), 1);
  EXPECT_FALSE(IsOpen(UIFormId::SpeedUpCommon));
  m_Player.Advance(1);
  EXPECT_EQ(Get<UserSoldier>().Cure.TotalSecond(), 0);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

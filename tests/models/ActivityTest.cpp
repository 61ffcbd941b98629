/*
 * Plays activity messages to the game as text and checks the progress, claim flags and red dots
 * that ActivityDataModel and its helpers derive from them. Tests that need table rows set them
 * before LogIn, then push syncs. In a sync, dataBitSet is a mask of the positions being changed,
 * and data holds one value for each set bit, lowest first; for claim flags a position is a whole
 * 32-bit word.
 */
#include "data/rows/DRActivitypersonallevel.h"
#include "data/rows/DRCumulativerecharge.h"
#include "data/rows/DRNauticaltoken.h"
#include "data/rows/DRRechargegift.h"
#include "data/rows/DRSevendays.h"
#include "messages/Player.h"
#include "models/activities/ActivityDataModel.h"
#include "models/support/ModelFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Dot = Msg::ERedDotId;

class ActivityTest : public ModelFixture {
 protected:
  ActivityDataModel& Activities() { return Get<ActivityDataModel>(); }
};

TEST_F(ActivityTest, ASyncChangesWhatItsMaskNamesAndSkipsWhatDoesNotFit) {
  auto snapshot = Snapshot();
  snapshot.UserInfo.Mutable().Activities = {Msg::PbActivityInfo({.ActivityId = 1010, .Data = {1, 2, 3, 4, 5}})};
  LogIn(snapshot);
  // The second login must replace the five values and not append to them: in a list of ten, the
  // mask 33 below, bits 0 and 5, would fit and not be refused.
  LogIn(snapshot);
  const auto& updates = Record<ActivityDataModel::EAActivityUpdate>();

  // The last mask, 18, is bits 1 and 4, so 7 goes to position 1 and 9 to position 4. An entry that
  // does not fit is refused whole: the mask 33 leaves position 0 at 1 although that position
  // exists. The four refusals log an error each, and only the last entry raises an update.
  Push(
      "NsSyncActivity data { activityId: 1010 dataBitSet: 33 data: [0, 0] }"  // Past the list.
      "data { activityId: 1010 dataBitSet: 3 data: 0 }"                       // Too few values.
      "data { activityId: 2010 dataBitSet: 1 data: 0 }"                       // Cannot be begun.
      "bitSet { activityId: 1010 dataBitSet: 1 data: 0 }"                     // Has no bits.
      "data { activityId: 1010 dataBitSet: 18 data: [7, 9] }");
  EXPECT_EQ(Activities().ActivityData.at(1010), (std::vector{1, 7, 3, 4, 9}));
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].Activities, std::vector{1010});
  EXPECT_EQ(m_Log.Errors().size(), 4u);
}

// A claim flag is read within the words the server sent: the last bit of a word, and none past it or before the first.
TEST_F(ActivityTest, AClaimFlagIsReadWithinItsWords) {
  auto snapshot = Snapshot();
  // The word has its lowest and highest bits set, 0 and 31. It is negative as an int32_t, and bit
  // 31 must still read as an ordinary flag. Bit 32 would be the first of a second word, which was
  // not sent.
  snapshot.UserInfo.Mutable().Activities = {Msg::PbActivityInfo({.ActivityId = 1010, .BitSet = {int32_t(0x80000001)}})};
  LogIn(snapshot);
  const std::pair<int, bool> cases[] = {{-1, false}, {0, true}, {1, false}, {31, true}, {32, false}};
  for (const auto& [bit, set] : cases) EXPECT_EQ(Activities().GetActivityBiteSet(1010, bit), set) << bit;
  EXPECT_FALSE(Activities().GetActivityBiteSet(2010, 0)) << "an activity the server named no flags for";
}

TEST_F(ActivityTest, TheLastRewardHasABitEvenAtAWordBoundary) {
  m_Tables.Set<DRSevendays>("#Id\tDayNum\n32\t2");
  LogIn();
  Push("NsSyncActivity data { activityId: 1001 dataBitSet: 1 data: 2 }");
  EXPECT_EQ(Badge(Dot::RedActivitySevenDay), 1);

  // The mask 2 names the second word, and its lowest bit is flag 32 overall, as 32 / 32 = 1 with
  // remainder 0. That is the flag of the row with Id 32.
  Push("NsSyncActivity bitSet { activityId: 1001 dataBitSet: 2 data: 1 }");
  EXPECT_EQ(Badge(Dot::RedActivitySevenDay), 0);
  EXPECT_TRUE(SevenDayWelfare::CheckEnd(Activities(), 1001));
}

TEST_F(ActivityTest, AVoyageTaskWaitsUntilBothOfItsRewardsAreTaken) {
  m_Tables.Set<DRNauticaltoken>("#Id\tResourceType\tResourceVolume\n1\t3\t10\n2\t7\t0\n15\t0\t10");
  LogIn();
  // The mask 5 puts 4 and 6 at positions 0 and 2. Task 15, of resource type 0, is met by their
  // total of 10, while task 1 wants 10 of a single type. Task 2 stays unfinished despite its
  // volume of 0, because no count came for type 7.
  Push("NsSyncActivity data { activityId: 1005 dataBitSet: 5 data: [4, 6] }");
  EXPECT_FALSE(ActivityVelmora::CheckFinish(Activities(), 1005, 1));
  EXPECT_FALSE(ActivityVelmora::CheckFinish(Activities(), 1005, 2));
  EXPECT_TRUE(ActivityVelmora::CheckFinish(Activities(), 1005, 15));

  // Task 15 owns bits 31 and 32.
  Push("NsSyncActivity bitSet { activityId: 1005 dataBitSet: 1 data: -2147483648 }");
  EXPECT_EQ(Badge(Dot::RedActivityVelmoraTask), 1);
  // The value before, -2147483648, sets only bit 31, so one reward was still open and the dot
  // stayed. Bit 32 opens the second word, hence the mask 2.
  Push("NsSyncActivity bitSet { activityId: 1005 dataBitSet: 2 data: 1 }");
  EXPECT_EQ(Badge(Dot::RedActivityVelmoraTask), 0);
}

TEST_F(ActivityTest, AVoyageWithoutCountsHasGatheredNothing) {
  LogIn();
  constexpr int kNotBegun = 4242;
  EXPECT_EQ(ActivityVelmora::GetTotalCollectNum(Activities(), kNotBegun), 0);
  EXPECT_EQ(ActivityVelmora::GetCollectNum(Activities(), kNotBegun, EResourceType{2}), 0);
}

TEST_F(ActivityTest, GiftPacksOwnConsecutiveBits) {
  m_Tables.Set<DRRechargegift>("#Id\tGiftType\tTriesLimit\n1\t102\t2\n2\t102\t-1\n3\t103\t1");
  LogIn();
  Push("NsSyncActivity bitSet { activityId: 1102 dataBitSet: 1 data: 17 }");  // Bits 0 and 4.

  const auto left = [this](int gift) { return ActivityChargeGift::TriesLimit(Activities(), 1102, gift); };
  // Gift 1 has used one of its two tries, 2 - 1 = 1. A limit of -1 is handed back as it is, and
  // gift 4, which has no row, gives 0.
  EXPECT_EQ((std::vector{left(1), left(2), left(3), left(4)}), (std::vector{1, -1, 0, 0}));
  EXPECT_FALSE(ActivityChargeGift::GetIsNewGift(Activities(), 1102, 1));
  EXPECT_TRUE(ActivityChargeGift::GetIsNewGift(Activities(), 1102, 2));
  EXPECT_EQ(Badge(Dot::RedActivityRechargeGiftPack), 1);
}

TEST_F(ActivityTest, OnlyTheTasksOfTheCentresGroupCount) {
  m_Tables.Set<DRActivitypersonallevel>("#Id\tGroupID\tAchievePara\n1\t1\t2|0\n2\t2\t3|0");
  LogIn();
  Push("NsInitActivityCenter activities { id: 4003 groupId: 2 }");
  // Level 2 would satisfy the first row, but that row is of group 1 and the centre's activity is
  // of group 2. At level 3 both rows are met and the dot still counts one.
  Push("NsOnLevelUp level: 2");
  EXPECT_EQ(Badge(Dot::RedActivityAdmiralLevel), 0);
  Push("NsOnLevelUp level: 3");
  EXPECT_EQ(Badge(Dot::RedActivityAdmiralLevel), 1);
}

TEST_F(ActivityTest, ARechargeTaskNeedsItsAmountAndItsDay) {
  m_Tables.Set<DRCumulativerecharge>("#Id\tGearDiamond\tDaily\n1\t100\t3");
  LogIn();
  Push("NsSyncActivity data { activityId: 1006 dataBitSet: 3 data: [100, 1] }");
  EXPECT_FALSE(Activities().CanGetReward(1006));
  // Only position 1, the day, changes from 1 to 3; the amount of 100 from the sync before has to
  // be kept for the reward to open.
  Push("NsSyncActivity data { activityId: 1006 dataBitSet: 2 data: 3 }");
  EXPECT_TRUE(Activities().CanGetReward(1006));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

#include "data/rows/DRSystemlock.h"
#include "data/rows/DRTreasure.h"
#include "messages/Hero.h"
#include "models/admiral/UserTreasure.h"
#include "models/research/CollegeTech.h"
#include "models/support/ModelFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// Treasures open at level 5, where the admiral wears one. Treasures 2 and 3 are worn once statistic 25 reaches 5.
class TreasureTest : public ModelFixture {
 protected:
  TreasureTest() { m_Tables.Set<DRTreasure>("#Id\tPutConditionType\tPutConditionPara\n2\t1\t25|5\n3\t1\t25|5"); }

  int BadgeAfter(int level, int statistic, const std::string& equipped) {
    auto snapshot = Snapshot();
    snapshot.UserInfo.Mutable().Level = level;
    snapshot.UserInfo.Mutable().StatisticsAttr.at(25) = statistic;
    LogIn(snapshot);
    Push("NsInitTreasures treasures { cfgId: 2 } treasures { cfgId: 3 } equippeds: " + equipped);
    return Badge(Msg::ERedDotId::AdmiralTreasure);
  }
};

// The badge asks to put a treasure on from the level that opens them, for a treasure whose condition is exactly met,
// while a slot is free; an empty slot (0) is free.
TEST_F(TreasureTest, TheBadgeAsksForATreasureAtExactlyItsThresholds) {
  struct Case {
    int Level, Statistic;
    std::string Equipped;
    int Badge;
  };
  for (const auto& [level, statistic, equipped, badge] :
       {Case{5, 5, "0", 1}, {4, 5, "0", 0}, {5, 4, "0", 0}, {5, 5, "2", 0}}) {
    EXPECT_EQ(BadgeAfter(level, statistic, equipped), badge) << level << ", " << statistic << ", " << equipped;
  }
}

// Where a table locks them behind the college instead, they open at exactly its level.
TEST_F(TreasureTest, TreasuresLockedByTheCollegeOpenAtExactlyItsLevel) {
  m_Tables.Set<DRSystemlock>("#Id\tType\tNum\n5\t1\t3");
  LogIn();
  for (const auto& [group, locked] : {std::pair(2, true), {3, false}}) {
    Get<CollegeTech>().CurResearchGroup = group;
    EXPECT_EQ(UserTreasure::GetTreasureIsLock(), locked) << group;
  }
}

// The sample tables lock treasures behind the admiral's level 5.
TEST_F(TreasureTest, TreasuresLockedByLevelOpenAtExactlyThatLevel) {
  for (const auto& [level, locked] : {std::pair(4, true), {5, false}}) {
    auto snapshot = Snapshot();
    snapshot.UserInfo.Mutable().Level = level;
    LogIn(snapshot);
    EXPECT_EQ(UserTreasure::GetTreasureIsLock(), locked) << level;
  }
}

// A treasure put on is worn in the slot the server names, and the news names both.
TEST_F(TreasureTest, ATreasurePutOnIsWornInItsSlot) {
  LogIn();
  const auto& worn = Record<UserTreasure::EAEquipTreasure>();
  Push("NsInitTreasures treasures { cfgId: 3 } equippeds: [0, 0, 0]");
  Push("NsEquipTreasure slot: 2 id: 3");
  EXPECT_EQ(Get<UserTreasure>().EquipedSlot(3), 2);
  ASSERT_EQ(worn.size(), 1u);
  EXPECT_EQ(std::pair(worn[0].Id, worn[0].Slot), std::pair(3, 2));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

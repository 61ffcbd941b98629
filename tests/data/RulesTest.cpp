/*
 * Checks the game's small rule helpers one by one: ids, login fields, text widths, heroes, map
 * zones, tasks, bit sets and activities. Table-driven tests first put a few tab-separated rows
 * into a local TestTables; the helpers then find those rows by themselves, so the rows must be set
 * before a helper is called. Many tests walk an array of inputs and expected answers that lie on
 * both sides of a limit. Player and ActivityCounts replace live game state and answer with numbers
 * that reveal which value was read.
 */
#include <gmock/gmock.h>

#include "data/BitSet.h"
#include "data/HeroUtil.h"
#include "data/IdUtil.h"
#include "data/KingCityUtil.h"
#include "data/LoginUtil.h"
#include "data/NpcCityUtil.h"
#include "data/ResourcesAreaUtil.h"
#include "data/StringLengthUtil.h"
#include "data/TaskConditionCheckUtil.h"
#include "data/activity/ActivityRules.h"
#include "data/rows/DRActivityenrolment.h"
#include "data/rows/DRActivitypersonallevel.h"
#include "data/rows/DRCumulativerecharge.h"
#include "data/rows/DRDailyrecharge.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRMaintask.h"
#include "data/rows/DRNauticaltoken.h"
#include "data/rows/DRNpccity.h"
#include "data/rows/DRResourcesarea.h"
#include "data/rows/DRSevendays.h"
#include "data/rows/DRStrongest.h"
#include "data/rows/HeroRows.h"
#include "data/support/TestTables.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(IdUtil, BuildsAndSplitsIds) {
  // An id is sequence * 1000000 + server * 100 + type, here 42 * 1000000 + 7 * 100 + 6. The
  // getters undo this by division and remainder, so a server number has four digits at most.
  EXPECT_EQ(IdUtil::GenID(7, EIdType::ItMail, 42), 42000706);
  // A zone grid id leaves the server out: server 7 is passed, yet the last six digits hold just
  // the type, 2.
  EXPECT_EQ(IdUtil::GenID(7, EIdType::ItZoneGrid, 12340567), 12340567000002);
  EXPECT_EQ(IdUtil::GetSeqId(42000706), 42);
  EXPECT_EQ(IdUtil::GetServerId(42000706), 7);
  // A negative sequence is accepted: -1000000 + 100 + 1 is -999899. Reading the server back then
  // divides a negative remainder, cut toward zero, and gives -9998 rather than 1.
  EXPECT_EQ(IdUtil::GenID(1, EIdType::ItUserMarch, -1), -999899);
  EXPECT_EQ(IdUtil::GetServerId(-999899), -9998);
  // Past the largest sequence the id wraps around instead of being undefined.
  EXPECT_EQ(IdUtil::GenID(0, EIdType::ItPlayer, IdUtil::MAX_SEQ_ID + 2), -9223372036854551616);
  EXPECT_TRUE(IdUtil::IsType(5000113, EIdType::ItMonsterCharge));
  // The key contains the enumerator's own name, so renaming an enumerator changes its key.
  EXPECT_EQ(IdUtil::GenRedisKey(3, EIdType::ItOmRTLogCount), "3.ItOmRTLogCountseq");
}

TEST(LoginUtil, UnwrapsFieldsAndRefusesMalformedText) {
  // A field is cut at its first '=', so its value may hold more of them. An empty value is kept,
  // and the '&' at the end adds no field.
  EXPECT_EQ(KeyValueUtil::GetConentByString("a=1&k=x=y&e=&"), (KeyValues{{"a", "1"}, {"k", "x=y"}, {"e", ""}}));
  for (const std::string text : {"", "a", "ab", "abc", "名字"}) {
    EXPECT_EQ(LoginUtil::Decode(LoginUtil::EncodeRequestInfo(text)), text);
  }
  EXPECT_EQ(LoginUtil::DecodeWebInfo("Code=0&Data=dWlkPTc="), (KeyValues{{"uid", "7"}}));
  // Without a Data field this decoder returns nullopt, while the string form returns an empty
  // string and keeps nullopt for empty input.
  EXPECT_EQ(LoginUtil::DecodeWebInfo("Code=0"), std::nullopt);
  EXPECT_EQ(LoginUtil::DecodeWebInfoToString("Code=0"), "");
  EXPECT_EQ(LoginUtil::DecodeWebInfoToString(""), std::nullopt);
  // Refused in turn: a field without '=', a repeated key, encoded text of a wrong length, padding
  // in the middle, too much padding, and a character outside the alphabet.
  for (const char* text : {"a=1&b", "a=1&a=2", "Data=abc", "Data=a=bc", "Data=a===", "Data=ab!c"}) {
    EXPECT_THROW(LoginUtil::DecodeWebInfoToString(text), FormatError) << text;
  }
}

TEST(StringLengthUtil, CountsChineseAndHangulTwice) {
  // Chinese characters and Hangul syllables count 2, Latin letters and katakana 1, so a syllable
  // and a letter make 3. The single emoji also counts 2.
  const std::pair<const char*, int> cases[] = {{"abc", 3}, {"大航海", 6}, {"한a", 3}, {"カナ", 2}, {"😀", 2}};
  for (const auto& [text, length] : cases) EXPECT_EQ(StringLengthUtil::RealLengthOfString(text), length) << text;
  // The first limit is the maximum and the second the minimum, both inclusive: a width of 6 fits 6
  // and 6, exceeds 5, and falls short of 7.
  EXPECT_FALSE(StringLengthUtil::StringLengthIllegal("大航海", 6, 6));
  EXPECT_TRUE(StringLengthUtil::StringLengthIllegal("大航海", 5, 1));
  EXPECT_TRUE(StringLengthUtil::StringLengthIllegal("大航海", 12, 7));
}

TEST(HeroUtil, ReadsTheCommandOfTheCardsGrade) {
  TestTables tables;
  tables.Set<DRMainhero>("#Id\tAvatarid\n1\t11\n2\t12\n3\t13\n4\t99\n6\t14\n7\t15");
  tables.Set<DRAvatarcards>("#Id\tUR\n11\t2\n12\t0\n13\t4\n14\t3\n15\t1");
  tables.Set<DRHerolevelup>("#Id\tCommand\n5\t300|200|100");
  // The lookup goes from the hero to its Avatarid, to that card's UR, and uses UR as a position
  // counted from one in the level's Command list. Hero 1 has card 11 with UR 2, so it gets the
  // second entry, 200.
  EXPECT_EQ(HeroUtil::GetHeroCommmandNum(1, 5), 200);
  EXPECT_EQ(HeroUtil::GetHeroCommmandNum(6, 5), 100);
  EXPECT_EQ(HeroUtil::GetHeroCommmandNum(7, 5), 300);
  EXPECT_EQ(HeroUtil::GetHeroCommmandNum(1, 6), 0);
  // The chain breaks at a different point for each hero: UR 0 lies before the list, UR 4 past its
  // three entries, card 99 does not exist, and hero 5 has no row.
  for (const int hero : {2, 3, 4, 5}) EXPECT_EQ(HeroUtil::GetHeroCommmandNum(hero, 5), 0) << hero;
}

TEST(KingCityUtil, TheFirstCityThatCoversACellDecides) {
  using enum KingCityUtil::EKingCityZone;
  TestTables tables;
  tables.Set<DRKingcity>(
      "#Id\tKingCityPoxx\tKingCityPoxy\tKingCitySize\tPenaltyArea\tSecretArea\n1\t100\t100\t3\t2\t4\n2\t100\t108\t1");
  // Distance is the larger of the two axis offsets, and the rings of city 1 end before 3, 3 + 2
  // and 3 + 2 + 4. So (104, 104) is 4 away and forbidden, and (109, 100) at 9 is outside. The cell
  // (100, 108) is the centre of city 2, but city 1 is asked first and claims it at distance 8.
  const std::tuple<int, int, KingCityUtil::EKingCityZone> cases[] = {{102, 98, KC_City},
                                                                     {103, 100, KC_Forbidden},
                                                                     {104, 104, KC_Forbidden},
                                                                     {100, 108, KC_Mysterious},
                                                                     {109, 100, KC_Out}};
  Ptr<const DRKingcity> city;
  for (const auto& [x, y, zone] : cases) {
    EXPECT_EQ(KingCityUtil::GetZoneGridType(x, y, city), zone) << x << "," << y;
    // The row is cleared when no city covers the cell, so the last case must not keep the pointer
    // that the case before it left.
    EXPECT_EQ(city ? city->Id : 0, zone == KC_Out ? 0 : 1);
    // This relies on the order of the enumerators: zones from KC_Mysterious upward allow
    // resources.
    EXPECT_EQ(KingCityUtil::CanSpawnResource(x, y), zone >= KC_Mysterious);
  }
}

TEST(NpcCityUtil, OnlyTheLookupDropsALandingPointsFraction) {
  TestTables tables;
  tables.Set<DRNpccity>(
      "#Id\tLongitude\tLatitude\tLandingPointX\tLandingPointY\n1\t15\t33\t12.7\t30\n2\t50\t50\t48\t49");
  Ptr<const DRNpccity> city;
  // The lookup cuts the landing point 12.7 to 12 and so finds city 1, while IsNpcCity rejects the
  // same cell.
  EXPECT_TRUE(NpcCityUtil::TryGetDRNpcCity(12, 30, city) && city->Id == 1);
  EXPECT_FALSE(NpcCityUtil::IsNpcCity(12, 30));
  EXPECT_TRUE(NpcCityUtil::IsNpcCityAnchorPos(48, 49) && NpcCityUtil::IsNpcCity(50, 50));
  // The fraction is cut, not rounded, so 13 misses. Both sides must be false: the failed lookup
  // also has to clear the city found above.
  EXPECT_FALSE(NpcCityUtil::TryGetDRNpcCity(13, 30, city) || city);
}

TEST(ResourcesAreaUtil, ABandEndsBeforeItsWidth) {
  TestTables tables;
  // Without a header line, cells fill the columns in order. The second cell is the band's outer
  // limit, not an added width: 0 to 99 is area 1, 100 to 299 is area 2, and 300 already lies
  // outside.
  tables.Set<DRResourcesarea>("1\t100\n2\t300");
  const std::pair<int, int> cases[] = {{-1, -1}, {0, 1}, {99, 1}, {100, 2}, {300, -1}};
  for (const auto& [x, id] : cases) EXPECT_EQ(ResourcesAreaUtil::GetResourcesAreaIdByPos(x, 0), id) << x;
}

// Each answer shows which question was asked, and with what.
struct Player : ITaskContionSource {
  bool CheckBuildingUnlock(int id) const override { return id == 1; }
  bool CheckTechUnlock(int id) const override { return id == 2; }
  int GetAdmiralLevel() const override { return 10; }
  int GetStatisticsAttr(int type) const override { return 100 + type; }
  int HaveHeroCount(int level) const override { return 200 + level; }
  int GetLigeancesCount(int level) const override { return 300 + level; }
  int GetSpeedUpItemUseage() const override { return 400; }
};

TEST(TaskCondition, EachTypeReadsItsOwnParameters) {
  // No answer of Player equals this value, so it shows which task types leave the progress alone.
  constexpr int kUntouched = -1;
  // Type 3 takes an attribute and then its goal: '5|106' asks for statistic 5, gets 105 and fails,
  // but still reports 105. Types 4 and 5 skip their first parameter, so '9|7|107' asks with 7.
  // Types 9 and 10 put the goal first: '304|3' asks with level 3 and gets 303.
  const std::tuple<const char*, bool, int> cases[] = {
      {"1\t1", true, kUntouched}, {"1\t2", false, kUntouched}, {"2\t10", true, 10},       {"2\t11", false, 10},
      {"3\t5|105", true, 105},    {"3\t5|106", false, 105},    {"4\t9|7|107", true, 107}, {"5\t9|7|108", false, 107},
      {"6", false, kUntouched},   {"7\t2", true, kUntouched},  {"8", false, kUntouched},  {"9\t203|3", true, 203},
      {"10\t304|3", false, 303},  {"11\t400", true, 400},      {"12", false, kUntouched}};
  const Player player;
  TestTables tables;
  for (const auto& [cells, holds, expectedProgress] : cases) {
    tables.Set<DRMaintask>(Format("#Id\tAchieveType\tAchievePara\n1\t{0}", cells));
    int progress = kUntouched;
    EXPECT_EQ(TaskConditionCheckUtil::CheckAchievementCondition(&player, 1, progress), holds) << cells;
    EXPECT_EQ(progress, expectedProgress) << cells;
  }
}

TEST(TaskCondition, FailsWithoutASourceARowOrItsParameters) {
  const Player player;
  TestTables tables;
  // A second table of the same type would be refused, so the present one goes first. The raw row
  // holds type 4 in its seventh cell and an unreadable parameter cell, which leaves the task
  // without parameters.
  tables.Remove<DRMaintask>();
  tables.Tables().CreateDataTable<DRMaintask>("1\t\t\t\t\t\t4\tbad");
  // Capturing starts after the load, so the three errors below come from the three checks: no
  // source, no parameters, no row.
  LogCapture log;
  int progress = 0;
  EXPECT_FALSE(TaskConditionCheckUtil::CheckAchievementCondition(nullptr, 1, progress));
  EXPECT_FALSE(TaskConditionCheckUtil::CheckAchievementCondition(&player, 1, progress));
  EXPECT_FALSE(TaskConditionCheckUtil::CheckAchievementCondition(&player, 2, progress));
  EXPECT_EQ(log.Errors().size(), 3u);
}

TEST(BitSet, GrowsByWordsAndFindsItsBits) {
  BitSet bits;
  // Storage grows in whole 32-bit words, so a length of 33 gives 64 bits.
  EXPECT_TRUE(bits.AddLength(33));
  // All three calls run, since each has to return false: 64 bits already exist, bit 64 is refused
  // without growing, and nothing is set yet.
  EXPECT_FALSE(bits.AddLength(64) || bits.Set(64) || bits.Any());
  bits.SetMany(std::array{3, 31, 40});
  // Bit 40 is bit 8 of the second word, hence 0x100.
  EXPECT_THAT(bits.Bits, testing::ElementsAre(0x80000008u, 0x100u));
  // The search begins after the given index, so -1 finds the first bit. The largest int must give
  // -1 too, although adding one to it would overflow.
  const std::pair<int, int> next[] = {{-1, 3}, {3, 31}, {31, 40}, {40, -1}, {63, -1}, {2147483647, -1}};
  for (const auto& [from, found] : next) EXPECT_EQ(bits.NextSet(from), found);
  bits.Unset(40);
  EXPECT_EQ(bits.GetBlockNumUsed(), 1);
  for (const int index : {-1, 64}) EXPECT_THROW(bits.Get(index), std::out_of_range);
}

TEST(BitSet, CombinesOverItsOwnWords) {
  BitSet narrow, wide;
  narrow.Bits = {0b0110};
  wide.Bits = {0b1110, 1};
  // The operations walk the words of the object they are called on: a longer argument has its
  // extra words ignored, a shorter one throws.
  EXPECT_TRUE(narrow.IsSubsetOf(wide) && narrow.IsIntersectWith(wide));
  EXPECT_FALSE(narrow.IsSupersetOf(wide));
  EXPECT_THROW(wide.Or(narrow), std::out_of_range);
  // Xor changes narrow itself, from 0110 to 1000, and the next line starts from there: Not turns
  // the low four bits into 0111, and And with 1110 leaves 0110.
  EXPECT_EQ(narrow.Xor(wide).Bits[0], 0b1000u);
  EXPECT_EQ(narrow.Not().And(wide).Bits[0], 0b0110u);
}

// One activity's integers, as the server keeps them; every other entry reads -1.
class ActivityCounts : public IActivityData {
 public:
  explicit ActivityCounts(std::vector<int> counts, int groupId = 1) : m_Counts(std::move(counts)), m_GroupId(groupId) {}
  int GetActivityData(int, int index) const override {
    // std::ssize is signed, so the index is compared without conversion. The -1 past the end stays
    // below a goal of 0.
    return index >= 0 && index < std::ssize(m_Counts) ? m_Counts[index] : -1;
  }
  bool GetActivityBiteSet(int, int) const override { return false; }
  void OnActivityBegin(int, int, int, int, int) override {}
  int GetGroupId(int) const override { return m_GroupId; }
  int GetMaxTableId(int) const override { return 20; }

 private:
  std::vector<int> m_Counts;
  int m_GroupId;
};

// Each kind of task is finished once its count reaches its mark, and not a step before.
TEST(ActivityRules, ATaskIsFinishedAtItsMarkAndNotBelowIt) {
  TestTables tables;
  tables.Set<DRSevendays>("#Id\tDayNum\n1\t3");
  tables.Set<DRActivitypersonallevel>("#Id\tAchievePara\n1\t10");
  // Tasks 20 and 21 both ask for 0, so their different results come from GetMaxTableId alone.
  tables.Set<DRActivityenrolment>("#Id\tGroupID\tAchievePara1\n1\t1\t50\n20\t1\t0\n21\t1\t0");
  // Type 4 reads the count at index 3, and type 0 adds the counts: 10 + 15 + 20 + 15 reaches 60.
  // Type 5 has no count and stays unfinished even with a goal of 0.
  tables.Set<DRNauticaltoken>("#Id\tResourceType\tResourceVolume\n1\t4\t30\n2\t5\t0\n3\t0\t60");
  tables.Set<DRCumulativerecharge>("#Id\tGearDiamond\tDaily\n1\t100\t2");
  tables.Set<DRStrongest>("#Id\tAchievePara\n1\t2000");
  // The first count is the open gear and must equal Group; the second is the amount compared with
  // GearDiamond.
  tables.Set<DRDailyrecharge>("#Id\tGroup\tGearDiamond\n1\t1\t100");
  // The CheckFinish calls run while this array is built, so the tables above must be set first.
  // The loop afterwards just compares the stored results.
  const struct {
    const char* task;
    bool finished;
    bool expected;
  } cases[] = {
      {"seven days, the third day", SevenDayWelfare::CheckFinish(ActivityCounts({3}), 1, 1), true},
      {"seven days, the second day", SevenDayWelfare::CheckFinish(ActivityCounts({2}), 1, 1), false},
      {"level 10", ActivityLevel::CheckFinish(ActivityCounts({}), 1, 1, 10), true},
      {"level 9", ActivityLevel::CheckFinish(ActivityCounts({}), 1, 1, 9), false},
      {"50 enrolled", ActivityRegister::CheckFinish(ActivityCounts({}), 1, 1, 50), true},
      {"49 enrolled", ActivityRegister::CheckFinish(ActivityCounts({}), 1, 1, 49), false},
      {"enrolment of another group", ActivityRegister::CheckFinish(ActivityCounts({}, 2), 1, 1, 50), false},
      {"enrolment, the activity's last task", ActivityRegister::CheckFinish(ActivityCounts({}), 1, 20, 0), true},
      {"enrolment past the activity's tasks", ActivityRegister::CheckFinish(ActivityCounts({}), 1, 21, 0), false},
      {"30 of the fourth resource", ActivityVelmora::CheckFinish(ActivityCounts({0, 0, 0, 30}), 1, 1), true},
      {"29 of the fourth resource", ActivityVelmora::CheckFinish(ActivityCounts({9, 9, 9, 29}), 1, 1), false},
      {"a fifth resource", ActivityVelmora::CheckFinish(ActivityCounts({9, 9, 9, 9}), 1, 2), false},
      {"60 of all resources", ActivityVelmora::CheckFinish(ActivityCounts({10, 15, 20, 15}), 1, 3), true},
      {"59 of all resources", ActivityVelmora::CheckFinish(ActivityCounts({10, 15, 20, 14}), 1, 3), false},
      {"100 recharged by the second day", ActivityCumulativeRecharge::CheckFinish(ActivityCounts({100, 2}), 1, 1),
       true},
      {"99 recharged", ActivityCumulativeRecharge::CheckFinish(ActivityCounts({99, 2}), 1, 1), false},
      {"100 recharged on the first day", ActivityCumulativeRecharge::CheckFinish(ActivityCounts({100, 1}), 1, 1),
       false},
      {"2000 power", ActivityStrongest::CheckFinish(ActivityCounts({2000}), 1, 1), true},
      {"1999 power", ActivityStrongest::CheckFinish(ActivityCounts({1999}), 1, 1), false},
      {"100 recharged in the open gear", ActivityRechargeBoost::CheckFinish(ActivityCounts({1, 100}), 1, 1), true},
      {"99 recharged in the open gear", ActivityRechargeBoost::CheckFinish(ActivityCounts({1, 99}), 1, 1), false},
      {"100 recharged in another gear", ActivityRechargeBoost::CheckFinish(ActivityCounts({2, 100}), 1, 1), false},
  };
  for (const auto& [task, finished, expected] : cases) EXPECT_EQ(finished, expected) << task;
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

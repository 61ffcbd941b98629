// Whole runs, played by the bot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "base/Files.h"
#include "dungeon/Rules.h"
#include "dungeon/run/SinglePve.h"
#include "dungeon/save/SaveFile.h"
#include "dungeon/support/Bot.h"
#include "dungeon/support/DungeonTables.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

namespace velmora::pve {
inline namespace VELMORA_UNITY_ID {

using testing::IsEmpty;
using Outcome = Bot::Outcome;

// So deep that the endless dungeon has shown all its bosses.
constexpr int kLastRow = 95;

class PlaythroughTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(m_Log.Problems(), IsEmpty()); }

  static std::vector<int> Dungeons() {
    std::vector<int> ids;
    for (const DRInstance& row : TableMgr::Rows<DRInstance>()) {
      if (row.DarkRoom == 0) ids.push_back(row.Id);
    }
    return ids;
  }

  LogCapture m_Log;
  DungeonTables m_Tables;
};

// VELMORA_PVE_SEEDS=500 makes this a soak test.
TEST_F(PlaythroughTest, EveryDungeonCanBePlayedToItsEnd) {
  const char* wanted = std::getenv("VELMORA_PVE_SEEDS");
  const int seeds = wanted ? std::atoi(wanted) : 4;
  std::set<std::string> deeds;
  for (const int dungeon : Dungeons()) {
    int survivals = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      SCOPED_TRACE(Format("dungeon {0}, seed {1}", dungeon, seed));
      Bot bot(seed);
      bot.leavesFromRow = dungeon == kEndlessDungeonId ? kLastRow : 0;
      ASSERT_TRUE(bot.Embark(dungeon, seed, seed % 4 == 0 ? 8 : 1));
      Outcome outcome{};
      ASSERT_NO_THROW(outcome = bot.Play());
      survivals += outcome != Outcome::Dead;
      deeds.merge(bot.deeds);

      const WeakRef<Pve> run = std::exchange(bot.run, nullptr);
      EXPECT_FALSE(run.Lock()) << "Something keeps the run alive.";
    }
    EXPECT_GT(survivals, 0) << "Nobody gets through dungeon " << dungeon;
  }
  EXPECT_THAT(deeds, testing::UnorderedElementsAre("compose", "dark room", "decompose", "equip", "inlay", "profession",
                                                   "promotion", "revive", "sacrifice", "scroll", "search", "settlement",
                                                   "store", "submit", "unequip", "use", "wish"));
}

// Whatever a save lost or a restore forgot shows in the next save, or as a run that cannot go on. A twin that is
// never saved, but is brought back to life in the same rows, must go on exactly as the resumed run does.
TEST_F(PlaythroughTest, ARunCanBeSuspendedAndResumedInEveryRow) {
  int savedInDarkRoom = 0;
  for (const auto& [dungeon, seed] : {std::pair(1033000, 3), {1033003, 4}, {kEndlessDungeonId, 5}}) {
    Bot bot(seed), twin(seed);
    bot.leavesFromRow = twin.leavesFromRow = 30;
    ASSERT_TRUE(bot.Embark(dungeon, seed, 6));
    ASSERT_TRUE(twin.Embark(dungeon, seed, 6));
    Outcome outcome = Outcome::Playing;
    std::pair<int, int> savedAt;
    for (int inputs = 0; outcome == Outcome::Playing; ++inputs) {
      ASSERT_LT(inputs, 20'000);
      outcome = bot.Act();
      ASSERT_EQ(twin.Act(), outcome);
      ASSERT_EQ(twin.Digest(), bot.Digest()) << "input " << inputs << ": " << bot.journal.back();
      const std::pair place(bot.Data().instanceZoneId, bot.Data().currentRow);
      if (std::exchange(savedAt, place) == place) continue;

      SCOPED_TRACE(Format("dungeon {0}, row {1}", place.first, place.second));
      savedInDarkRoom += bot.Data().IsDarkroom;
      const std::string text = SaveFile::Serialize(*bot.run);
      const int attack = bot.Hero().GetFinalAttribute(AttributeDefine::Attack);
      ASSERT_TRUE(bot.Resume(text)) << testing::PrintToString(m_Log.Lines());
      ASSERT_TRUE(SaveFile::Serialize(*bot.run) == text);
      EXPECT_EQ(bot.Hero().GetFinalAttribute(AttributeDefine::Attack), attack);

      // The twin is read alike, as reading asks hooks, and is done to as resuming does: its streams and counters
      // start again and its hooks are registered anew.
      ASSERT_TRUE(SaveFile::Serialize(*twin.run) == text);
      EXPECT_EQ(twin.Hero().GetFinalAttribute(AttributeDefine::Attack), attack);
      twin.run->hooks = HookRegistry();
      twin.run->TraitCountDic.clear();
      twin.run->clockRandom = Random(twin.run->pveSeed);
      twin.run->RestoreEntityPve(twin, twin.run->pveSeed);
      ASSERT_TRUE(SaveFile::Serialize(*twin.run) == text);
      EXPECT_EQ(twin.Hero().GetFinalAttribute(AttributeDefine::Attack), attack);
    }
    EXPECT_NE(outcome, Outcome::Dead);
  }
  EXPECT_GT(savedInDarkRoom, 0);
}

// The server checks a run by replaying it, so the same seed and inputs must give the same events in every build.
// After changing a rule or the content on purpose, record again with VELMORA_PVE_RECORD=1.
TEST_F(PlaythroughTest, RecordedRunsGoTheSameWay) {
  std::string runs = "# dungeon seed: row, round, points, inputs, digest of all inputs and events\n";
  for (const int dungeon : Dungeons()) {
    const int seed = dungeon % 97;
    Bot bot(seed);
    ASSERT_TRUE(bot.Embark(dungeon, seed, 2));
    bot.Play();
    const PveData& data = bot.run->MainData();
    runs += Format("{0} {1}: {2} {3} {4} {5} {6}\n", dungeon, seed, data.currentRow, data.currentRound,
                   data.singlePve->GetIntegral, CountOf(bot.journal), std::to_string(bot.Digest()));
  }
  const auto path = SourceDir() / "tests/dungeon/recorded-runs.txt";
  if (std::getenv("VELMORA_PVE_RECORD")) {
    ASSERT_TRUE(WriteFileAtomically(path, runs));
  }
  EXPECT_EQ(runs, ReadFile(path));
}

// Saves that a run must get through all the same: a card and an item whose rows the tables have lost, traits whose
// counts are as large as a number can be, and a last card whose click takes the hero off the board (the target
// clicks the last card).
void WriteSpoiledSeeds(const std::filesystem::path& folder, const std::string& saved, int heroId) {
  const auto replaced = [&](std::string_view pattern, std::string_view with) {
    return std::regex_replace(saved, std::regex(pattern.data(), pattern.size()), std::string(with));
  };
  const std::string lastTurn = R"({"$type": "VelmoraPveCore.NextRoundBehavior, VelmoraPveCore","m_OwnerSerialId": )";
  const size_t last = saved.rfind(lastTurn);
  ASSERT_NE(last, std::string::npos);
  const size_t end = saved.find('}', last);
  const std::string owner =
      saved.substr(last + lastTurn.size(), saved.find(',', last + lastTurn.size()) - last - lastTurn.size());
  std::string heroTaken = saved;
  heroTaken.replace(last, end + 1 - last,
                    Format(R"({{"$type": "VelmoraPveCore.RemoveEntityBehavior, VelmoraPveCore","m_OwnerSerialId": {0},)"
                           R"("eventState": 0,"serialId": {1}}})",
                           owner, heroId));
  ASSERT_TRUE(WriteFileAtomically(
      folder / "rows-gone.json", replaced(R"(("\$type": "VelmoraPveCore\.(EquipmentBase|MonsterBase), VelmoraPveCore",)"
                                          R"("serialId": [0-9]+,"tableId": )[0-9]+)",
                                          "$019000099")));
  ASSERT_TRUE(
      WriteFileAtomically(folder / "many-repeats.json",
                          replaced(R"re(("(m_Count|m_TotalCountOnce|m_CastSkillCount)": )[0-9]+)re", "$012147483647")));
  ASSERT_TRUE(WriteFileAtomically(folder / "hero-taken.json", heroTaken));
}

// The dungeon save's fuzz target starts from these saves, and its harness fails on one that it refuses. After a change
// to the saved layout, write them again with VELMORA_FUZZ_SEEDS=1.
TEST_F(PlaythroughTest, WritesTheSavesThatTheFuzzingStartsFrom) {
  if (!std::getenv("VELMORA_FUZZ_SEEDS")) GTEST_SKIP() << "Only on demand.";
  const auto folder = SourceDir() / "tests/fuzz/seeds/dungeon_save";
  // On one line, so that more of the fuzzer's edits land in values. A save escapes the line breaks in its texts.
  const auto text = [](Bot& bot) {
    std::string saved = SaveFile::Serialize(*bot.run);
    std::erase_if(saved, [](char c) { return c == '\n' || c == '\t'; });
    return saved;
  };
  Bot novice(1), first(2);
  ASSERT_TRUE(novice.Embark(kNoviceDungeonId, 1));
  novice.Play(2);
  ASSERT_TRUE(WriteFileAtomically(folder / "novice.json", text(novice)));
  WriteSpoiledSeeds(folder, text(novice), novice.run->GetHeroSerialId());
  ASSERT_TRUE(first.Embark(1033000, 2, 6));
  first.Settle();
  ASSERT_TRUE(WriteFileAtomically(folder / "first-row.json", text(first)));

  // The shortest of several ways into a dark room, since each input of the fuzzing reads and resumes the whole save.
  std::string darkRoom;
  for (int seed = 1; seed <= 12; ++seed) {
    Bot bot(seed);
    ASSERT_TRUE(bot.Embark(1033000, seed, 6));
    while (!bot.Data().IsDarkroom && bot.Act() == Outcome::Playing) {
    }
    if (bot.Data().IsDarkroom && (darkRoom.empty() || text(bot).size() < darkRoom.size())) darkRoom = text(bot);
  }
  ASSERT_FALSE(darkRoom.empty());
  ASSERT_TRUE(WriteFileAtomically(folder / "dark-room.json", darkRoom));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::pve

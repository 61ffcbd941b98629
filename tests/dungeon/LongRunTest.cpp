// An hour in the endless dungeon, at ten seconds a row and saved at every row as the screen saves it: what the run
// holds levels off.
#include "base/Files.h"
#include "base/Format.h"
#include "dungeon/run/PveData.h"
#include "dungeon/save/SaveFile.h"
#include "dungeon/support/Bot.h"
#include "dungeon/support/DungeonTables.h"
#include "support/Heap.h"
#include "support/LogCapture.h"

namespace velmora::pve {
inline namespace VELMORA_UNITY_ID {

constexpr int kWarmRows = 40;
constexpr int kRows = 360;
// A row adds its inputs to the run's record, which the server replays; the rest must not grow.
constexpr size_t kMostHeapBytesPerRow = 4096;

// The cards and effects that the run holds.
size_t LiveObjects(const PveData& data) {
  size_t count = data.entitiesInBattle.size() + data.traits.size() + data.heroesNotInBattle.size() +
                 data.currentBehaviorGroups.size();
  for (const auto& [row, entities] : data.pveEntitiesInBattleDict) count += entities.size();
  return count;
}

TEST(LongRunTest, AnHourInTheEndlessDungeonSavedAtEveryRowLevelsOff) {
  LogCapture log;
  const DungeonTables tables;
  const TemporaryFolder folder;
  const auto path = folder.Path() / "dungeon.json";
  Bot bot(7);
  bot.leavesFromRow = kRows + 1;
  bot.revivesLeft = 1000;
  ASSERT_TRUE(bot.Embark(kEndlessDungeonId, 7, 20));

  const auto playTo = [&](int lastRow) {
    for (int inputs = 0; bot.Data().currentRow < lastRow; ++inputs) {
      ASSERT_LT(inputs, 100 * lastRow) << "stuck in row " << bot.Data().currentRow;
      const int row = bot.Data().currentRow;
      ASSERT_EQ(bot.Act(), Bot::Outcome::Playing);
      if (bot.Data().currentRow != row) {
        ASSERT_TRUE(SaveFile::Write(*bot.run, path));
      }
    }
  };
  playTo(kWarmRows);
  const size_t warmHeap = HeapInUse();
  const size_t warmObjects = LiveObjects(bot.Data());
  playTo(kRows);
  const size_t lastHeap = HeapInUse();
  const size_t lastObjects = LiveObjects(bot.Data());

  EXPECT_LE(lastObjects, warmObjects * 1.5) << Format("{0} to {1}", warmObjects, lastObjects);
  EXPECT_LE(lastHeap, warmHeap + kMostHeapBytesPerRow * (kRows - kWarmRows))
      << Format("{0} to {1}", warmHeap, lastHeap);
  EXPECT_TRUE(SaveFile::Read(path).run);
  EXPECT_THAT(log.Problems(), testing::IsEmpty());
  RecordProperty("heap_bytes", Format("{0} to {1}", warmHeap, lastHeap));
  RecordProperty("live_objects", Format("{0} to {1}", warmObjects, lastObjects));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::pve

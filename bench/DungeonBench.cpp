// Rounds a second over whole runs of the bot, and the time to save a run that has gone deep.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "dungeon/save/SaveFile.h"
#include "dungeon/support/Bot.h"
#include "dungeon/support/DungeonTables.h"

namespace {

using namespace velmora::pve;

template <class Work>
double Seconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Plays the same forty seeds on each call, and the time covers making each bot and embarking as
// well as its rounds.
double RoundsPerSecond() {
  int rounds = 0;
  const double seconds = Seconds([&] {
    for (int seed = 1; seed <= 40; ++seed) {
      Bot bot(seed);
      bot.Embark(kFallbackDungeonId, seed, 2);
      bot.Play();
      rounds += bot.roundsPlayed;
    }
  });
  return rounds / seconds;
}

double SaveMilliseconds() {
  constexpr int kRow = 200;
  Bot bot(1);
  // One past the row given to Play, 201 against 200.
  bot.leavesFromRow = kRow + 1;
  bot.revivesLeft = 1000;
  bot.Embark(kEndlessDungeonId, 1, 20);
  bot.Play(kRow);

  // A new name for each run keeps two benchmarks at once off the same file.
  const auto path = std::filesystem::temp_directory_path() / ("velmora-" + velmora::NewGuid());
  std::array<double, 21> times;
  for (double& time : times) time = Seconds([&] { (void)SaveFile::Write(*bot.run, path); });
  // Read before the file is removed; the division drops any part of a kilobyte.
  std::printf("pve_save_kb %ju\n", std::filesystem::file_size(path) / 1024);
  std::filesystem::remove(path);
  std::ranges::sort(times);
  // The median: index 10 of 21 sorted times, so a few slow writes barely move it.
  return 1000 * times[times.size() / 2];
}

}  // namespace

int main() {
  const DungeonTables tables;
  std::printf("pve_rounds_per_s %.0f\n", RoundsPerSecond());
  std::printf("pve_save_ms %.2f\n", SaveMilliseconds());
}

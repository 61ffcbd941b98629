// The dungeon's battle screen in the whole client: its frames over a run of twenty rows, and a resume.
#include <cstdio>
#include <filesystem>
#include <vector>

#include "ClientFrames.h"
#include "DungeonPlay.h"
#include "Timing.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "models/pve/PveModel.h"

namespace {

using namespace velmora;
using namespace velmora::dungeon_play;

constexpr int kRows = 20;
constexpr float kFrameSeconds = drive::Player::kFrameSeconds;

}  // namespace

int main() {
  drive::GameClient client({.BuildsDrawLists = true});
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  std::filesystem::remove(PveModel::SavePath());
  Open(player, false);
  player.Advance(4);

  // Only the client's own work counts: the taps, the run, the board, the screen and its draw lists, but neither the
  // sandbox's work nor the driver's wait for its answers.
  std::vector<double> frames;
  for (int frame = 0; frame < 20'000 && BattleScreen() && BattleScreen()->pveData().currentRow <= kRows; ++frame) {
    // A tap is handled within the frame it comes in, so its work belongs to that frame.
    const auto tap = RealClock::now();
    if (frame % 10 == 0) Act(*BattleScreen());
    const double tapMilliseconds = MillisecondsSince(tap);
    player.Advance(kFrameSeconds);
    AddClientFrames(frames, client, tapMilliseconds);
  }
  if (frames.empty() || !BattleScreen() || BattleScreen()->pveData().currentRow <= kRows) {
    std::fprintf(stderr, "The run stopped at row %d after %zu frames.\n",
                 BattleScreen() ? BattleScreen()->pveData().currentRow : -1, frames.size());
    return EXIT_FAILURE;
  }
  std::printf("pve_screen_frame_ms %.2f\n", Percentile99(frames));

  UIExtension::CloseUIForm(UIFormId::PveBattle);
  player.WaitClosed("PveBattle");
  const auto start = RealClock::now();
  Open(player, true);
  while (BattleScreen() && BattleScreen()->EntitiesInPve().size() < 2) player.Advance(kFrameSeconds);
  std::printf("pve_resume_ms %.0f\n", MillisecondsSince(start));
  return BattleScreen() ? EXIT_SUCCESS : EXIT_FAILURE;
}

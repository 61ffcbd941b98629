// What the client keeps of private lines from strangers: 100,000 captains, each saying one line to the player.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Harbour.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "models/ModelManager.h"
#include "models/chat/Chat.h"

namespace {

constexpr int kStrangers = 100'000;
constexpr int kLinesBetweenFrames = 1000;
constexpr int64_t kFirstStrangerId = 70'000'000;

// The process's resident memory: the lines come through other threads than the main one, whose heaps mallinfo does
// not count.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main() {
  using namespace velmora;
  drive::GameClient client({.BuildsDrawLists = true});
  drive::Player player(client);
  ReachHarbour(player, 3);

  const double before = ResidentMegabytes();
  for (int i = 0; i < kStrangers; ++i) {
    const std::string id = std::to_string(kFirstStrangerId + i);
    client.ServerCommand("chat-forge private from=" + id + " name=Stranger" + id + " Ahoy from afar");
    if ((i + 1) % kLinesBetweenFrames == 0) player.Advance(0.1f);
  }
  player.Advance(3);
  // The lines must have come: the last stranger is the newest partner.
  if (ModelManager::Get<Chat>().GetNewestUserId() != kFirstStrangerId + kStrangers - 1) {
    std::fprintf(stderr, "The last stranger's line has not come.\n");
    return EXIT_FAILURE;
  }
  std::printf("strangers_lines_kept_mb %.1f\n", ResidentMegabytes() - before);
}

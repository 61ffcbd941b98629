// The technology tree: its first opening on each research group of the sample world, when it builds the whole tree.
#include <chrono>
#include <cstdio>

#include "data/TableMgr.h"
#include "data/rows/DRResearchgroup.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "models/ModelManager.h"
#include "models/research/CollegeTech.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"

namespace {

using namespace velmora;
using RealClock = std::chrono::steady_clock;

constexpr int kFramesPerOpening = 6;

// From the request until the tree is built and laid out.
double FirstOpening(drive::GameClient& client, int group) {
  ModelManager::Get<CollegeTech>().CurResearchGroup = group;
  const auto start = RealClock::now();
  UIExtension::OpenUIForm(UIFormId::CollegeTechTree);
  for (int frame = 0; frame < kFramesPerOpening; ++frame) client.Step(drive::Player::kFrameSeconds);
  const double milliseconds = std::chrono::duration<double, std::milli>(RealClock::now() - start).count();
  UIExtension::CloseUIForm(UIFormId::CollegeTechTree);
  client.Step(drive::Player::kFrameSeconds);
  return milliseconds;
}

}  // namespace

int main() {
  drive::GameClient client;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  player.WaitClosed("Loading", 30);
  player.Advance(2);
  double slowest = 0;
  int slowestGroup = 0;
  for (const DRResearchgroup& group : TableMgr::Rows<DRResearchgroup>()) {
    if (const double milliseconds = FirstOpening(client, group.Id); milliseconds > slowest) {
      slowest = milliseconds;
      slowestGroup = group.Id;
    }
  }
  std::printf("tech_tree_open_ms %.1f\n", slowest);
  std::fprintf(stderr, "The slowest research group is %d.\n", slowestGroup);
  return EXIT_SUCCESS;
}

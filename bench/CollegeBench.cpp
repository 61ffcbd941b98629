// The technology tree: its first opening on each research group of the sample world, when it builds the whole tree.
#include <chrono>
#include <cstdio>
#include <optional>

#include "data/TableMgr.h"
#include "data/rows/DRResearchgroup.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/app/Engine.h"
#include "engine/ui/Canvas.h"
#include "models/ModelManager.h"
#include "models/research/CollegeTech.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/College.h"

namespace {

using namespace velmora;
using RealClock = std::chrono::steady_clock;

// The tree needs no answer from the server, so it opens within a few frames or not at all.
constexpr int kMostFramesToOpen = 30;

// From the request until the tree is open and laid out, or nothing when it does not open.
// Only the engine runs: the sandbox stands still, so no round trip is in the figure.
std::optional<double> FirstOpening(drive::GameClient& client, int group) {
  ModelManager::Get<CollegeTech>().CurResearchGroup = group;
  const auto start = RealClock::now();
  UIExtension::OpenUIForm(UIFormId::CollegeTechTree);
  for (int frame = 0; !UIExtension::GetUIFormByTableId(UIFormId::CollegeTechTree); ++frame) {
    if (frame == kMostFramesToOpen) return std::nullopt;
    client.GetEngine().Step(drive::Player::kFrameSeconds);
  }
  // The frame in which the form opens, then its layout.
  client.GetEngine().Step(drive::Player::kFrameSeconds);
  Canvas::UpdateAll();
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
    const auto milliseconds = FirstOpening(client, group.Id);
    if (!milliseconds) {
      std::fprintf(stderr, "The technology tree did not open on research group %d.\n", group.Id);
      return EXIT_FAILURE;
    }
    if (*milliseconds > slowest) {
      slowest = *milliseconds;
      slowestGroup = group.Id;
    }
  }
  std::printf("tech_tree_open_ms %.1f\n", slowest);
  std::fprintf(stderr, "The slowest research group is %d.\n", slowestGroup);
  return EXIT_SUCCESS;
}

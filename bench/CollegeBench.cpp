// The technology tree: its first opening on each research group of the sample world, when it builds the whole tree.
#include <cstdio>
#include <optional>

#include "Harbour.h"
#include "data/TableMgr.h"
#include "data/rows/DRResearchgroup.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "models/ModelManager.h"
#include "models/research/CollegeTech.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/College.h"

namespace {

using namespace velmora;

// The tree on that research group, opened and closed again, or nothing when it does not open.
std::optional<double> FirstOpening(drive::GameClient& client, int group) {
  ModelManager::Get<CollegeTech>().CurResearchGroup = group;
  const auto milliseconds = FirstOpeningMilliseconds(client, UIFormId::CollegeTechTree);
  if (!milliseconds) return std::nullopt;
  UIExtension::CloseUIForm(UIFormId::CollegeTechTree);
  client.Step(drive::Player::kFrameSeconds);
  return milliseconds;
}

}  // namespace

int main() {
  drive::GameClient client;
  drive::Player player(client);
  ReachHarbour(player, 2);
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

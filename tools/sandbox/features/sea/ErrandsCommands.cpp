// The manors and scout reports that a journey gives the player.
#include "base/Parse.h"
#include "sandbox/features/sea/Areas.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// manor 471 320 [LEVEL]: the player holds the cell, as if it had been occupied.
void HoldManor(Player& player, const Realm::Words& words) {
  const Cell cell{Parse<int>(words.at(0)), Parse<int>(words.at(1))};
  GainManor(player, cell, words.size() > 2 ? Parse<int>(words[2]) : 1);
  CellChanged(player.GetRealm(), cell);
}

// scout-report 468 318: the report of a scout that has just looked at the cell.
void ScoutReport(Player& player, const Realm::Words& words) {
  FileScoutReport(player, {Parse<int>(words.at(0)), Parse<int>(words.at(1))});
}

}  // namespace VELMORA_UNITY_ID

void RegisterErrandsCommands(Realm& realm) {
  realm.Command("manor", HoldManor);
  realm.Command("scout-report", ScoutReport);
}

}  // namespace velmora::sandbox

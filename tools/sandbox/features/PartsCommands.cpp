// The spare ship parts that a journey gives the player.
#include "data/rows/DRPartsown.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Parts.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// part 201 [MATERIAL [LEVEL]]: a spare part, made as if from that material and strengthened so far.
void GivePart(Player& player, const Realm::Words& words) {
  const DRPartsown& row = Row<DRPartsown>(Parse<int>(words.at(0)));
  const int material = words.size() > 1 ? Parse<int>(words[1]) : 1;
  const int level = words.size() > 2 ? Parse<int>(words[2]) : 0;
  PbPart part = MakePart(player, row, material, level);
  WorkshopOf(player).Spare.push_back(part);
  player.Push(NsGainPart({.Part = part}));
}

}  // namespace VELMORA_UNITY_ID

void RegisterPartsCommands(Realm& realm) { realm.Command("part", GivePart); }

}  // namespace velmora::sandbox

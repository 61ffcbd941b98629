// The monsters that a journey puts on the map.
#include "base/Parse.h"
#include "sandbox/features/sea/Areas.h"
#include "sandbox/features/sea/Sea.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// monster ROW X Y
void PutMonster(Player& player, const Realm::Words& words) {
  const Cell cell{Parse<int>(words.at(1)), Parse<int>(words.at(2))};
  SetSpot(player.GetRealm(), cell, MonsterSpot(Parse<int>(words.at(0))));
  CellChanged(player.GetRealm(), cell);
}

}  // namespace VELMORA_UNITY_ID

void RegisterSeaCommands(Realm& realm) { realm.Command("monster", PutMonster); }

}  // namespace velmora::sandbox

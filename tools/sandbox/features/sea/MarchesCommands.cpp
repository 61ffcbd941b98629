// The shields that a journey raises.
#include "base/Parse.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// shield SECONDS
void RaiseShield(Player& player, const Realm::Words& words) {
  SetShield(player, player.Now() + Parse<int>(words.at(0)) * kTicksPerSecond);
}

}  // namespace VELMORA_UNITY_ID

void RegisterMarchesCommands(Realm& realm) { realm.Command("shield", RaiseShield); }

}  // namespace velmora::sandbox

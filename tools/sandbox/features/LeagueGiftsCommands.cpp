// The gifts that a journey gives the online player's alliance.
#include "data/rows/DRUniongift.h"
#include "sandbox/Feature.h"
#include "sandbox/features/LeagueGifts.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// league-gift CFG [SECONDS]: a gift of that row, lasting its own time or the seconds given.
void GiveGift(Player& player, const Realm::Words& words) {
  Require(!words.empty(), "league-gift CFG [SECONDS]");
  const auto cfgId = TryParse<int>(words[0]);
  const auto seconds = words.size() > 1 ? TryParse<int64_t>(words[1]) : std::optional<int64_t>(0);
  Require(cfgId && FindRow<DRUniongift>(*cfgId) && seconds, "league-gift CFG [SECONDS]");
  AddGift(player, *cfgId, *seconds);
}

}  // namespace VELMORA_UNITY_ID

void RegisterLeagueGiftsCommands(Realm& realm) { realm.Command("league-gift", GiveGift); }

}  // namespace velmora::sandbox

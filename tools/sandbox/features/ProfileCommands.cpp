// The experience and the statistics that a journey gives the player, and the names that it gives the captains.
#include "sandbox/Feature.h"
#include "sandbox/HostileWords.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// exp GAIN
void GainAdmiralExp(Player& player, const Realm::Words& words) { AddExp(player, Parse<int>(words.at(0))); }

// action-power GAIN: a gain below nought spends points, as a hunt does, so that there is some to buy back.
void GainActionPower(Player& player, const Realm::Words& words) {
  const int gain = Parse<int>(words.at(0));
  Require(player.Info.ActionPower + int64_t{gain} >= 0, "There is not that much action power to spend.");
  AddActionPower(player, gain);
}

// statistic ID GAIN: adds to one of the player's statistics, such as the fish gathered that a treasure may ask for.
void GainStatistic(Player& player, const Realm::Words& words) {
  AddStatistic(player, EStatisticsattr{Parse<int>(words.at(0))}, Parse<int>(words.at(1)));
}

// rename NAME NEW: the captain of that name, the player or another, is called so from now on. NEW may carry any
// bytes (sandbox/HostileWords.h), as a hostile client's choice of name would.
void Rename(Player& player, const Realm::Words& words) {
  const std::string& name = words.at(0);
  const std::string newName = Unescape(words.at(1));
  for (Player* each : player.GetRealm().Players()) {
    if (each->Info.UserName == name) each->Info.UserName = newName;
  }
}

}  // namespace VELMORA_UNITY_ID

void RegisterProfileCommands(Realm& realm) {
  realm.Command("exp", GainAdmiralExp);
  realm.Command("action-power", GainActionPower);
  realm.Command("statistic", GainStatistic);
  realm.Command("rename", Rename);
}

}  // namespace velmora::sandbox

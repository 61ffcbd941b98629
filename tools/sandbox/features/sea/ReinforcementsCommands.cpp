// COMMENT
#include "messages/College.h"
#include "messages/Reinforce.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Allies.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/Research.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// The player's first ally, who is somebody else.
Player& FirstAlly(Player& player) {
  const std::vector<int64_t>& allies = player.GetRealm().State<Allies>().Ids;
  const Ptr<Player> ally = allies.empty() ? nullptr : player.GetRealm().FindPlayer(allies.front());
  Require(ally && ally.Get() != &player, "The player has no ally.");
  return *ally;
}

// A team of the sender's at home sails with some of each kind of the city's soldiers to stand in another city.
void SendTeam(Player& sender, Cell city) {
  constexpr int kSoldiersOfEachKind = 800;
  const auto& teams = sender.State<Fleets>().Teams;
  const auto team = std::ranges::find_if(teams, [](const PbStaffTeam& t) { return !t.Locked && !t.Heroes.empty(); });
  Require(team != teams.end(), "There is no team at home to send.");
  PbArmy army({.StaffId = static_cast<int>(team - teams.begin())});
  for (const PbUserSoldier& stock : sender.Info.Soldiers) {
    const int count = std::min(stock.Garrison, kSoldiersOfEachKind);
    if (count > 0) army.Soldiers.push_back(PbSoldier({.TableId = stock.TableId, .Health = count}));
  }
  SetOut(sender, Muster(sender, army, EMarchCommand::Reinforce, city));
}

// The player's first ally sends a team to stand in the player's city.
void AllyReinforces(Player& host, const Realm::Words&) { SendTeam(FirstAlly(host), HomeOf(host)); }

// The player sends a team to stand in the first ally's city.
void ReinforceAlly(Player& player, const Realm::Words&) { SendTeam(player, HomeOf(FirstAlly(player))); }

}  // namespace VELMORA_UNITY_ID

void RegisterReinforcementsCommands(Realm& realm) {
  realm.Command("ally-reinforce", AllyReinforces);
  realm.Command("reinforce-ally", ReinforceAlly);
}

}  // namespace velmora::sandbox

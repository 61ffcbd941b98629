// The applicants and recalls that a journey brings to the online player's alliance.
#include "base/Strings.h"
#include "sandbox/Feature.h"
#include "sandbox/features/LeagueMembers.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using Recall = Roster::Recall;

// `league-applicant NAME`: a captain whom nobody plays applies to the online player's alliance.
void AddApplicant(Player& player, const Realm::Words& words) {
  League* league = FindLeague(player, player.Info.LeagueId);
  if (!league) return;
  Realm& realm = player.GetRealm();
  const int64_t uid = realm.NewId(EIdType::ItPlayer);
  const auto& heads = Rows<DRLordhead>();
  std::string name;
  for (const std::string& word : words) name += (name.empty() ? "" : " ") + word;
  league->Crew[uid] = PbLeagueMember({.Uid = uid,
                                      .Name = name,
                                      .BattlePower = 25000,
                                      .Authority = static_cast<int>(ELeagueClass::LC_Member),
                                      .Icon = heads.empty() ? 0 : heads[uid % heads.size()].Id,
                                      .OfflineTick = player.Now() - kTicksPerHour});
  league->Applicants.push_back(uid);
  RosterOf(player).ApplyUntil[uid] = player.Now() + kApplicationLasts;
  PushToMembers(player, *league, Applicants(player, *league));
}

// `league-join NAME`: a captain whom nobody plays joins the online player's alliance as a member. As on the game's
// server, nobody is told: the members meet him in the next member list they ask for.
void JoinCrew(Player& player, const Realm::Words& words) {
  Require(!words.empty(), "Name the captain.");
  League& league = OwnLeague(player);
  const int64_t uid = player.GetRealm().NewId(EIdType::ItPlayer);
  const auto& heads = Rows<DRLordhead>();
  league.Crew[uid] = PbLeagueMember({.Uid = uid,
                                     .Name = velmora::Join(words, " "),
                                     .BattlePower = 25000,
                                     .Authority = static_cast<int>(ELeagueClass::LC_Member),
                                     .Icon = heads.empty() ? 0 : heads[uid % heads.size()].Id,
                                     .Online = true});
  league.Classes[uid] = static_cast<int>(ELeagueClass::LC_Member);
}

// `league-recall`: the first member of the online player's alliance who is not its president calls for the
// president's recall.
void CallRecall(Player& player, const Realm::Words&) {
  League* league = FindLeague(player, player.Info.LeagueId);
  if (!league) return;
  const auto caller = std::ranges::find_if(league->Classes, [](const auto& member) {
    return member.second != static_cast<int>(ELeagueClass::LC_President);
  });
  Require(caller != league->Classes.end(), "The president is alone.");
  auto& recalls = RosterOf(player).Recalls;
  Require(!recalls.contains(league->Info.LeagueId), "A recall runs already.");
  recalls[league->Info.LeagueId] = Recall{.Until = player.Now() + kRecallLasts, .By = caller->first};
  PushToMembers(player, *league, RecallTicks(player));
}

}  // namespace VELMORA_UNITY_ID

void RegisterLeagueMembersCommands(Realm& realm) {
  realm.Command("league-applicant", AddApplicant);
  realm.Command("league-recall", CallRecall);
  realm.Command("league-join", JoinCrew);
}

}  // namespace velmora::sandbox

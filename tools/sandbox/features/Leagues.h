#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "data/LeagueRights.h"
#include "messages/League.h"
#include "messages/LeagueBoard.h"
#include "sandbox/Archive.h"

namespace velmora::sandbox {

struct League {
  Msg::NsLeagueInfo Info;
  // Each member's ELeagueClass, by player id.
  std::map<int64_t, int> Classes;
  // Who waits for approval, in the order they applied.
  std::vector<int64_t> Applicants;
  // The message board, oldest first; a deleted entry leaves its ticks behind.
  Msg::NsDiplomaticMessages Board;
  // What today brought, for the level form: the alliance's experience and coins, and each member's experience.
  int TodayExp = 0;
  int64_t TodayCoin = 0;
  std::map<int64_t, int> TodayExpOf;
  // Members that nobody plays, as the member list shows them; their ranks are in Classes too.
  std::map<int64_t, Msg::PbLeagueMember> Crew;
  // The alliance's remark on a member, by player id.
  std::map<int64_t, std::string> Remarks;
  VELMORA_SAVED(Info, Classes, Applicants, Board, TodayExp, TodayCoin, TodayExpOf, Crew, Remarks)
};

// The realm's alliances. A player's own is named by Info.LeagueId.
struct Leagues {
  std::map<int64_t, League> ById;
  VELMORA_SAVED(ById)
};

class Player;

// A new alliance with the player, who is in none, at its head. `info` holds what the founder chose.
League& FoundLeague(Player& president, Msg::NsLeagueInfo info);
// A new alliance of members that nobody plays, whom the caller adds to its Classes and Crew. Returns its id.
int64_t FoundCrewLeague(Player& anyone, Msg::NsLeagueInfo info);
// Makes a player who is in no alliance a member of this one, and tells the player.
void Admit(Player& player, League& league, ELeagueClass rank);
// A captain's power: his total combat power, as the member list, the profile and the rankings give it.
int64_t PowerOf(const Player& player);
// Null for an alliance that does not exist.
League* FindLeague(Player& player, int64_t id);
// The alliance whose members that nobody plays include this captain; null for none.
const League* CrewLeagueOf(Player& anyone, int64_t id);
// The id of a captain whom nobody plays, by his name as his alliance lists him.
std::optional<int64_t> CrewMemberNamed(Player& anyone, std::string_view name);
// The newest post on any alliance's board by this captain; null for none.
const Msg::PbUserDiplomaticMessages* LatestPostBy(Player& anyone, int64_t id);
// The player's own alliance; refuses a player in none.
League& OwnLeague(Player& player);
// The player leaves his alliance, as by the menu; refuses a player in none.
Msg::NsLeagueLeave LeaveLeague(Player& player);
// The member's city at sea shows its alliance's tag and flag: after a change of his alliance or of these, those who
// look at the city are told anew.
void CityRetagged(Player& member);
// Refuses a member whose rank lacks the right.
void RequireRight(Player& player, League& league, ELeagueRight right);
// Sends the message to every member who is online.
void PushToMembers(Player& player, const League& league, const Msg::Packet& message);
// What outsiders see of it; its power is its members' together.
Msg::PbLeagueSimpleInfo SimpleInfoOf(Player& anyone, const League& league);
// Adds experience, levelling up as far as it reaches, and tells the members.
void AddLeagueExp(Player& player, League& league, int exp);

}  // namespace velmora::sandbox

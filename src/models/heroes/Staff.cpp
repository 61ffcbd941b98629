/*
 * Keeps the client's picture of the player's fleets and sends the requests about them. The senders
 * change nothing here; teams change when a server message reaches one of the On handlers. Both
 * team lists go through UpdateTeams, which refills the teams and the index from hero to team
 * together, while the march messages only switch the lock of the teams they name. Look-ups go
 * through GetTeam, which gives no team at or beyond TeamCount, so nothing is found before
 * NsSyncStaff has set the counts.
 */
#include "models/heroes/Staff.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Numeric.h"
#include "data/TableMgr.h"
#include "data/rows/DRResearchattributes.h"
#include "messages/College.h"
#include "messages/Explore.h"
#include "messages/Hero.h"
#include "messages/March.h"
#include "models/RequestLayer.h"

namespace velmora {

void Staff::StaffTeam::Update(const Msg::PbStaffTeam& team) {
  Heroes = team.Heroes;
  Locked = team.Locked;
  ShipId = team.ShipId;
}

std::string Staff::StaffTeam::NameSettingKey() const { return Format("StaffTeam{0}", Index); }

// All kMaxTeams entries exist from the start, and TeamCount decides how many can be seen: with a
// count of 2, index 2 gives null although m_Teams[2] is there.
Ptr<Staff::StaffTeam> Staff::GetTeam(int index) { return index < TeamCount ? ElementAt(m_Teams, index) : nullptr; }

int Staff::TeamOfHero(int hero) const { return ValueOr(m_HeroTeam, hero, -1); }

// A team that holds more heroes than the capacity is full too; an unopened one never is.
bool Staff::IsTeamFullFilled(int index) {
  const auto team = GetTeam(index);
  return team && CountOf(team->Heroes) >= TeamCapacity;
}

// The lock belongs to the team, so its heroes become unavailable together. A hero for whom GetTeam
// finds no team is available.
bool Staff::IsHeroAvailable(int hero) {
  const auto team = GetTeam(TeamOfHero(hero));
  return !team || !team->Locked;
}

// Only the lock and the index count here, so an open team without heroes is idle as well.
bool Staff::IsHasIdleTeam() {
  return std::ranges::any_of(m_Teams, [this](const StaffTeam& team) { return team.Index < TeamCount && !team.Locked; });
}

int Staff::GetTechIdForUnlockStaff(int staffIndex) {
  for (const DRResearchattributes& row : TableMgr::Rows<DRResearchattributes>()) {
    const bool countsFleets = row.AttributesID == EnumValue(Msg::TechnologyAttributeType::EtFleetQueueNum);
    // The row's value is a number of fleets while staffIndex counts from 0: index 2 looks for the
    // row whose value is 3.
    if (countsFleets && row.AttributesValue == staffIndex + 1) return row.UnlockResearchID;
  }
  return 0;
}

void Staff::Sync() { SendRequest(Msg::NcSyncStaff()); }

void Staff::UpdateTeam(int team, const std::vector<int>& teammate, bool isNoNeedTeamId) {
  if (team < 0 || team > kMaxTeams) return;
  SendRequest(Msg::NcUpdateStaff(
      {.TeamId = team, .Team = Msg::PbStaffTeam({.Heroes = teammate}), .IsNoNeedTeamId = isNoNeedTeamId}));
}

void Staff::NcEquipShip(int team, int shipId) { SendRequest(Msg::NcEquipShip({.Team = team, .ShipId = shipId})); }

void Staff::On(const Msg::NsSyncStaff& message) {
  // A count beyond the teams there are, or the heroes a team can hold, would only drive loops over nothing.
  TeamCount = Clamp(message.TeamCount, 0, kMaxTeams);
  TeamCapacity = Clamp(message.TeamCapacity, 0, kMaxCapacity);
  // A message of 6 teams of 12 heroes is logged here and taken as 4 of 10.
  if (TeamCount != message.TeamCount || TeamCapacity != message.TeamCapacity) {
    Log::Warning("NsSyncStaff: {0} teams of {1} taken as {2} of {3}.", message.TeamCount, message.TeamCapacity,
                 TeamCount, TeamCapacity);
  }
  // Comes after the counts, because UpdateTeams fires an event and whoever answers it through
  // GetTeam needs the new TeamCount.
  UpdateTeams(message.Teams);
}

void Staff::On(const Msg::NsUpdateStaff& message) { UpdateTeams(message.Teams); }

void Staff::On(const Msg::NsMarchStart& message) {
  if (const auto team = GetTeam(message.LockStaff)) team->Lock();
}

void Staff::On(const Msg::NsMarchArrive& message) {
  for (const int index : message.UnlockStaff) {
    if (const auto team = GetTeam(index)) team->Unlock();
  }
}

// A ship sails in one fleet at a time. The server takes her from the fleet that had her as it fits her to another, and
// names only the fleet that gets her, so the one that loses her is told here.
void Staff::On(const Msg::NsEquipShip& message) {
  if (const auto team = GetTeam(message.Team)) {
    for (StaffTeam& other : m_Teams) {
      // If team 0 has ship 5 and the message gives 5 to team 1, team 0 goes to 0 here and team 1
      // gets 5 below. A ShipId of 0 takes nothing from the others.
      if (&other != team.Get() && message.ShipId > 0 && other.ShipId == message.ShipId) other.ChangeShip(0);
    }
    team->ChangeShip(message.ShipId);
  }
  EAStaffChangeShip::Fire(message.Team);
}

void Staff::UpdateTeams(const std::vector<Msg::PbStaffTeam>& teams) {
  // Emptied first, so that a hero who is in no team of the new list is no longer found by
  // TeamOfHero. The position in the list is the team's index.
  m_HeroTeam.clear();
  for (int index = 0; index < std::min(kMaxTeams, CountOf(teams)); ++index) {
    m_Teams[index].Update(teams[index]);
    for (const int hero : teams[index].Heroes) m_HeroTeam[hero] = index;
  }
  StaffUpdatEvent::Fire();
}

void Staff::NcMarchSpeedUp(int64_t marchId) { SendRequest(Msg::NcMarchSpeedUp({.MarchId = marchId})); }

void Staff::NcMarchRecall(int64_t marchId) { SendRequest(Msg::NcMarchRecall({.MarchId = marchId})); }

void Staff::NcMarchStart(Msg::Nested<Msg::PbArmy> army, int64_t destId, int64_t srcId, Msg::EMarchCommand cmd,
                         bool attack, bool breakShield, int64_t targetUId) {
  SendRequest(Msg::NcMarchStart({.Army = std::move(army),
                                 .DestId = destId,
                                 .SrcId = srcId,
                                 .Cmd = cmd,
                                 .Attack = attack,
                                 .BreakShield = breakShield,
                                 .TargetUId = targetUId}));
}

void Staff::NcGoToCity(int32_t city, Msg::Nested<Msg::PbArmy> army) {
  SendRequest(Msg::Explore::NcGoToCity({.City = city, .Army = std::move(army)}));
}

void Staff::NcMarchStart(const Msg::NcMarchStart& request) { SendRequest(request); }

void Staff::NcExplore(const Msg::Explore::NcExplore& request) { SendRequest(request); }

}  // namespace velmora

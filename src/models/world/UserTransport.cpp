/*
 * Tracks transport teams by march slot. A later record adds a team for a new slot, refreshes a
 * known one or, once the team is home, removes it, and the event then names the slot.
 */
#include "models/world/UserTransport.h"

#include "base/Containers.h"
#include "game/world/CoreRecords.h"
#include "messages/College.h"
#include "messages/March.h"
#include "models/research/CollegeTechMgr.h"

namespace velmora {
namespace {

// Everything but the target, which stays the ally's city on the way home.
void TakeProgress(UserTransport::TransportTeam& team, const Msg::PbTransportTeam& record) {
  team.QueueIndex = record.QueueIndex;
  team.TransResState = UserTransport::TransportResState{record.TransResState};
  team.BuildingLevel = record.BuildingLevel;
  // Cleared first, so a record without a load does not leave the earlier one in place.
  team.Transport = nullptr;
  if (record.Transport) team.Transport = MakeRef<Msg::PbTransport>(*record.Transport);
}

}  // namespace

void UserTransport::InitData(const std::vector<Msg::PbTransportTeam>& teams) {
  // Appends without clearing, so it counts on an empty list, as OnClear leaves it.
  for (const Msg::PbTransportTeam& record : teams) Add(record);
}

void UserTransport::UpdateTeamList(const Msg::PbTransportTeam& pbTeam, bool isBack) {
  const auto team = std::ranges::find(m_TransportTeams, pbTeam.QueueIndex, &TransportTeam::QueueIndex);
  if (team == m_TransportTeams.end()) {
    Add(pbTeam);
  } else if (isBack) {
    m_TransportTeams.erase(team);
  } else {
    TakeProgress(*team, pbTeam);
  }
  EATransportTeamChanged::Fire(pbTeam.QueueIndex);
}

bool UserTransport::IsCapEnough() const {
  // Strictly below the limit: with a limit of 2, one team leaves room and two do not.
  return CountOf(m_TransportTeams) <
         CollegeTechMgr::GetAttributeValue(Msg::TechnologyAttributeType::EtTransportQueueMax);
}

void UserTransport::Add(const Msg::PbTransportTeam& record) {
  TransportTeam& team = m_TransportTeams.emplace_back();
  TakeProgress(team, record);
  // Set only when the team is added; later updates leave it alone.
  team.TargetPos = ToCore(record.TargetPos.OrDefault());
}

}  // namespace velmora

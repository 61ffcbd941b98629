/*
 * Keeps each player's fleets in that player's saved state and turns them into the records that
 * clients are shown. The owner's view is built from shared templates: a working fleet gets a
 * record for its kind of work, one that sails or fights gets a march record. Other players get a
 * shorter area record. The same code works out how far along a fleet is, how strong it is and how
 * much it can carry, mostly from its stage, its times and its fit soldiers.
 */
#include "sandbox/features/sea/Voyage.h"

#include "messages/Reinforce.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// Clients derive the start from the pass rate, which they cannot do at 1.
constexpr float kAlmostThere = 0.99f;

// The fleets are held by value, and VoyagesOf hands out this very vector. Adding or erasing a
// fleet can therefore leave a Voyage reference taken earlier dangling, the one in a Worker
// included.
struct Voyages {
  std::vector<Voyage> AtSea;
  VELMORA_SAVED(AtSea)
};

// The fields that the records of all stages share.
template <class Record>
Record FleetRecord(const Voyage& voyage) {
  Record record;
  record.MarchId = voyage.MarchId;
  record.QueueIndex = voyage.Slot;
  record.StaffId = voyage.Staff;
  record.DisplayShip = voyage.Ship;
  record.Heroes = voyage.Heroes;
  // Two parallel lists: the count at an index belongs to the soldier id at the same index, so both
  // must grow together.
  for (const auto& [soldierId, count] : voyage.Fit) {
    record.Soldiers.push_back(soldierId);
    record.SoldierCounts.push_back(count);
  }
  return record;
}

template <class Record>
Record WorkRecord(const Voyage& voyage) {
  Record record = FleetRecord<Record>(voyage);
  record.GridId = voyage.To;
  // Only records that declare EndTime get the times, and such a record must have StartTime too.
  // The test depends on Record, so a type without the field skips the block instead of failing to
  // compile.
  if constexpr (requires { record.EndTime; }) {
    record.StartTime = voyage.StartAt;
    record.EndTime = voyage.EndAt;
  }
  return record;
}

// Any command without a case of its own is filed as a defence. A new kind of work needs a case
// here and in AreaStateOf, and a loop in PushWork.
void AddWork(PbArmyQueues& queues, const Voyage& voyage) {
  switch (voyage.Command) {
    case EMarchCommand::Collect: return queues.Collecters.push_back(WorkRecord<PbCollect>(voyage));
    case EMarchCommand::Occupy: return queues.Occupants.push_back(WorkRecord<PbOccupy>(voyage));
    case EMarchCommand::Grab: return queues.Grabs.push_back(WorkRecord<PbGrab>(voyage));
    case EMarchCommand::Enter: return queues.Enters.push_back(WorkRecord<PbEnter>(voyage));
    case EMarchCommand::Reinforce: return queues.Reinfores.push_back(WorkRecord<PbReinfore>(voyage));
    default: return queues.Defenders.push_back(WorkRecord<PbDefend>(voyage));
  }
}

EAoiArmyState AreaStateOf(const Voyage& voyage) {
  // A fleet that fights or waits in a rally is thus given as marching too.
  if (voyage.Now != Voyage::Stage::Working) return EAoiArmyState::AasMarch;
  switch (voyage.Command) {
    case EMarchCommand::Collect: return EAoiArmyState::AasCollect;
    case EMarchCommand::Occupy: return EAoiArmyState::AasOccupy;
    case EMarchCommand::Grab: return EAoiArmyState::AasGrab;
    case EMarchCommand::Enter: return EAoiArmyState::AasExpeditionStay;
    case EMarchCommand::Reinforce: return EAoiArmyState::AasReinfore;
    default: return EAoiArmyState::AasDefend;
  }
}

}  // namespace VELMORA_UNITY_ID

EMarchCommand SingleCommand(EMarchCommand command) {
  switch (command) {
    case EMarchCommand::Legionfarm:
    case EMarchCommand::Assemble2Farm: return EMarchCommand::Killmonster;
    case EMarchCommand::Legiongank:
    case EMarchCommand::Assemble2Gank: return EMarchCommand::Siege;
    default: return command;
  }
}

// Linear from RateAtStart to 1 over the stage. With a start rate of 0.4 and times 1000 to 2000,
// the rate at 1500 is 0.4 + 0.6 * 0.5 = 0.7. Outside Sailing the times don't count.
float Voyage::PassRate(int64_t now) const {
  if (Now != Stage::Sailing || now >= EndAt) return kAlmostThere;
  return RateAtStart + (1 - RateAtStart) * static_cast<float>(now - StartAt) / static_cast<float>(EndAt - StartAt);
}

// The wounded add nothing, and neither do the owner's bonuses.
float Voyage::Power() const {
  float power = 0;
  for (const auto& [soldierId, count] : Fit) power += Row<DRSoldier>(soldierId).Battlepower * static_cast<float>(count);
  return power;
}

int Voyage::Load(Player& owner) const {
  using enum EPlayerAttr;
  // By soldier type, from 1: the load added to each soldier's own, and the rate in thousandths.
  constexpr std::pair<EPlayerAttr, EPlayerAttr> kBonuses[] = {{PA_SwordManCarry, PA_SwordManCarryRate},
                                                              {PA_GunnerCarry, PA_GunnerCarryRate},
                                                              {PA_GrenadierCarry, PA_GrenadierCarryRate},
                                                              {PA_CannonCarry, PA_CannonCarryRate}};
  int load = 0;
  // Each row is made whole before it is added. For 100 soldiers that bear 5 each, with 1 added and
  // a rate of 200 thousandths, that is 1.2 * 100 * 6 = 720. A type past the fourth has no bonus
  // pair and carries just its own weight.
  for (const auto& [soldierId, count] : Fit) {
    const DRSoldier& soldier = Row<DRSoldier>(soldierId);
    const auto bonus = ElementAt(kBonuses, soldier.Type - 1);
    const int carry = bonus ? AttrOf(owner, bonus->first) : 0;
    const float rate = bonus ? 1 + static_cast<float>(AttrOf(owner, bonus->second)) / kPerMille : 1;
    load += ToInt(rate * static_cast<float>(count) * static_cast<float>(carry + soldier.WeightBearing));
  }
  return load;
}

std::vector<Voyage>& VoyagesOf(Player& player) { return player.State<Voyages>().AtSea; }

// Searches all players' fleets and returns the first match. One still sailing to the cell or
// fighting there is not found.
std::optional<Worker> WorkerAt(Realm& realm, Cell cell) {
  for (Player* player : realm.Players()) {
    for (Voyage& voyage : VoyagesOf(*player)) {
      if (voyage.Now == Voyage::Stage::Working && voyage.Target() == cell) return Worker{*player, voyage};
    }
  }
  return std::nullopt;
}

PbMarchObj ToMarchRecord(const Voyage& voyage, int64_t now) {
  PbMarchObj march = FleetRecord<PbMarchObj>(voyage);
  march.SrcPos = PosOf(CellOf(voyage.From));
  march.DesPos = PosOf(voyage.Target());
  march.PassRate = voyage.PassRate(now);
  march.EndTime = voyage.EndAt;
  march.Cmd = voyage.Command;
  march.OriginalCmd = voyage.OriginalCommand;
  march.Attack = voyage.Attack;
  return march;
}

PbArmyQueues ToQueues(Player& player) {
  PbArmyQueues queues;
  for (const Voyage& voyage : VoyagesOf(player)) {
    // Rallies.cpp adds the fleets that wait at a rally point.
    if (voyage.Now == Voyage::Stage::InRally) continue;
    // A fleet in a fight is listed among the marches, with the pass rate held just short of the
    // end.
    if (voyage.Now == Voyage::Stage::Working) {
      AddWork(queues, voyage);
    } else {
      queues.Marchs.push_back(ToMarchRecord(voyage, player.Now()));
    }
  }
  return queues;
}

void PushWork(Player& player, const Voyage& voyage) {
  // Filling an empty set of queues reuses the choice made in AddWork: one list gets one record, so
  // just one of the loops below sends anything. The stage is not checked here.
  PbArmyQueues work;
  AddWork(work, voyage);
  for (const PbCollect& record : work.Collecters) player.Push(NsCollect({.Collect = record}));
  for (const PbOccupy& record : work.Occupants) player.Push(NsOccupy({.Occupy = record}));
  for (const PbGrab& record : work.Grabs) player.Push(NsGrab({.Grab = record}));
  for (const PbEnter& record : work.Enters) player.Push(NsEnter({.Enter = record, .CityId = voyage.NpcCity}));
  for (const PbDefend& record : work.Defenders) player.Push(NsDefend({.Defend = record}));
  for (const PbReinfore& record : work.Reinfores) player.Push(NsReinfore({.Reinforce = record}));
}

Nested<PbTransportTeam> ToTransportTeam(Player& player, const Voyage& voyage, bool arrived) {
  // PbTransportTeam::transResState: on its way, arrived, delivered.
  enum { kOnItsWay, kArrived, kDelivered };
  // The original command is tested because Command becomes Back on the way home, when the team
  // must still be shown.
  if (voyage.OriginalCommand != EMarchCommand::Transport) return nullptr;
  const int state = voyage.Command == EMarchCommand::Back ? kDelivered : arrived ? kArrived : kOnItsWay;
  // On the way back To leads home, so the cell of the delivery is read from From.
  const Cell target = voyage.Command == EMarchCommand::Back ? CellOf(voyage.From) : voyage.Target();
  const auto& buildings = player.Buildings.Buildings;
  const auto room = std::ranges::find(buildings, EBuildingType::BtTransportRoom, &PbBuilding::Type);
  return PbTransportTeam({.QueueIndex = voyage.Slot,
                          .TransResState = state,
                          .Transport = voyage.Consignment,
                          .BuildingLevel = room == buildings.end() ? 0 : room->Level,
                          .TargetPos = PosOf(target)});
}

// Leaves out the soldiers, heroes and queue slot that the owner's march record carries.
PbAoiArmyObj ToAreaRecord(const Player& owner, const Voyage& voyage) {
  return PbAoiArmyObj({.MarchArmyId = voyage.MarchId,
                       .SrcPos = PosOf(CellOf(voyage.From)),
                       .DesPos = PosOf(voyage.Target()),
                       .PassRate = voyage.PassRate(owner.Now()),
                       .EndTime = voyage.EndAt,
                       .State = AreaStateOf(voyage),
                       .Command = voyage.Command,
                       .ArtID = voyage.Ship,
                       .UserId = owner.Id(),
                       .LeagueId = owner.Info.LeagueId});
}

}  // namespace velmora::sandbox

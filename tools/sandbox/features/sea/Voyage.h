// One fleet of a player, from leaving the city until it is back.
#pragma once

#include "messages/Area.h"
#include "messages/March.h"
#include "sandbox/Feature.h"
#include "sandbox/features/sea/Chart.h"

namespace velmora::sandbox {

struct Voyage {
  // A fight is decided on arrival; the fleet then waits while the clients show it. A fleet of a rally waits at the
  // rally point, off the sea, until the rally sets out.
  enum class Stage { Sailing, Fighting, Working, InRally };

  Cell Target() const { return CellOf(To); }
  // The share of the route that lies behind.
  float PassRate(int64_t now) const;
  float Power() const;
  // How much of a resource it can carry, with the owner's bonuses for each kind of soldier.
  int Load(Player& owner) const;

  int64_t MarchId = 0;
  int Slot = 0;
  int Staff = 0;
  int Ship = 0;
  std::vector<int32_t> Heroes;
  // Both by row of Soldier.
  std::map<int, int> Fit;
  std::map<int, int> Wounded;
  // Granted at home.
  std::vector<PbLootResult> Cargo;
  // A transport's load, handed over at its target.
  std::vector<PbResource> Delivery;
  // What a transport set out with and for whom, as its owner is told of it to the end.
  PbTransport Consignment;

  Stage Now = Stage::Sailing;
  EMarchCommand Command{};
  EMarchCommand OriginalCommand{};
  bool Attack = false;
  int NpcCity = 0;
  // Cell ids.
  int64_t From = 0;
  int64_t To = 0;
  // What the whole route takes without a speed-up.
  int64_t RouteTicks = 0;

  // Of the stage. A fleet that stays until it is recalled has no end.
  int64_t StartAt = 0;
  int64_t EndAt = Realm::kNever;
  float RateAtStart = 0;

  // Of a fleet in a rally: the rally, and when it sets out from the rally point.
  int64_t Rally = 0;
  int64_t LeavesAt = 0;

  // Still bound for the rally point, or waiting there.
  bool IsGathering(int64_t now) const { return Rally != 0 && now < LeavesAt; }

  VELMORA_SAVED(MarchId, Slot, Staff, Ship, Heroes, Fit, Wounded, Cargo, Delivery, Now, Command, OriginalCommand,
                Attack, NpcCity, From, To, RouteTicks, StartAt, EndAt, RateAtStart, Consignment, Rally, LeavesAt)
};

// A rally's fleets sail, pay and fight as a single fleet does with the command that they gather for.
EMarchCommand SingleCommand(EMarchCommand command);

std::vector<Voyage>& VoyagesOf(Player& player);
// Whether one of the player's fleets is on its way to stay in that city, or stays there.
bool Reinforces(Player& player, Cell city);
// Whether an ally's fleet is on its way to stay in the player's city, or stays there.
bool IsReinforced(Player& host);
// Whether the host's room takes so many more soldiers, beside those of the fleets there and on their way.
bool HasRoomFor(Player& host, int soldiers);
// Tells each online player of a change among the allied fleets bound for the city or standing in it.
void ReinforcementsChanged(Realm& realm);

struct Worker {
  Player& Owner;
  Voyage& Fleet;
};
// The fleet that works on a cell.
std::optional<Worker> WorkerAt(Realm& realm, Cell cell);

// What the owner is told.
PbMarchObj ToMarchRecord(const Voyage& voyage, int64_t now);
PbArmyQueues ToQueues(Player& player);
void PushWork(Player& player, const Voyage& voyage);
// A transport's team as its owner sees it; none for another fleet. `arrived`: it has just reached the ally.
Nested<PbTransportTeam> ToTransportTeam(Player& player, const Voyage& voyage, bool arrived = false);
// What the others are told.
PbAoiArmyObj ToAreaRecord(const Player& owner, const Voyage& voyage);

// Marches.cpp: turns for home from wherever the fleet is.
void SendHome(Player& player, Voyage& voyage);
// A fleet of the team, with its soldiers taken from the city; refuses what the player lacks.
Voyage Muster(Player& player, const PbArmy& army, EMarchCommand command, Cell target);
// How long the fleet takes from one cell to another; refuses where there is no way.
int64_t RouteTicks(Player& player, const Voyage& voyage, Cell from, Cell to);
// What a command costs at the target; refuses a command that does not fit what is there.
Cost CostOf(Player& player, EMarchCommand command, Cell target);
// Takes the fleet's team and soldiers from the city, without setting sail.
Voyage& Embark(Player& player, Voyage mustered);
// Sails from `From` to `To`, and warns the city there.
void SetSail(Player& player, Voyage& voyage);
// Embarks and sets sail.
void SetOut(Player& player, Voyage mustered);
Ptr<Voyage> FindVoyage(Player& player, int64_t marchId);
// Raises the player's shield until then, and tells him and those who watch his city; a shield that ends at 0 is down.
void SetShield(Player& player, int64_t endTick);
// Rallies.cpp: a fleet has reached the rally point, where it waits or, if the rally has gone, turns back.
void ReachRallyPoint(Player& player, Voyage& voyage);
// Errands.cpp: what a fleet does at its target, and what it has gained when it stops.
void StartErrand(Player& player, Voyage& voyage);
void EndErrand(Player& player, Voyage& voyage);
// The player holds the cell, as if a fleet had occupied it.
void GainManor(Player& player, Cell cell, int level = 1);
// The report of a scout that has just looked at the cell.
void FileScoutReport(Player& player, Cell cell);

}  // namespace velmora::sandbox

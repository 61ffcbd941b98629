/*
 * Tells each client what lies and sails in the square areas of the sea that it watches. Move
 * records the watched areas and sends those whose version differs from the client's, while
 * CellChanged raises an area's version and pushes the single cell to online observers. Fleets
 * travel apart from the cells: AddFleetNews compares what is visible with what the client was last
 * told and sends only the difference. The change history belongs to the realm, the observer's
 * state to each player, and logging in resets the latter.
 */
#include "sandbox/features/sea/Areas.h"

#include "messages/Area.h"
#include "sandbox/features/Leagues.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kAreaSide = 20;
constexpr Cell kAreaCount{worldgen::kWorldWidth / kAreaSide, worldgen::kWorldHeight / kAreaSide};
constexpr int kMaxObservedAreas = 9;

// A rival's ship shuttles to a cell nearby. All turn on one beat, a third of them at a time.
constexpr int64_t kTraderBeat = 20 * kTicksPerSecond;
// An outward and a return leg take 3 beats of 20 seconds each, so a round trip lasts two minutes.
constexpr int kBeatsPerLeg = 3;
constexpr int kTraderReach = 9;

struct AreaHistory {
  // By area. Versions start at 1, since a client that holds nothing sends 0.
  std::map<int, int> ChangeCounts;
  // A client that has been away may still show something on these.
  std::set<int64_t> ChangedCells;
  VELMORA_SAVED(ChangeCounts, ChangedCells)
};

// What one client watches and has been told. NextBeatAt is the tick of its next look at the
// traders, and kNever until it watches an area.
struct Observer {
  std::set<int> Areas;
  // The end time that the client knows of each fleet it has been sent.
  std::map<int64_t, int64_t> Fleets;
  int64_t NextBeatAt = Realm::kNever;
  VELMORA_SAVED(Areas, Fleets, NextBeatAt)
};

// Areas are counted column by column.
int AreaOf(Cell cell) { return cell.x / kAreaSide * kAreaCount.y + cell.y / kAreaSide; }

uint32_t VersionOf(Realm& realm, int area) { return 1 + ValueOr(realm.State<AreaHistory>().ChangeCounts, area); }

// The inverse of AreaOf. If a column had 50 areas, area 103 would be column 2, row 3, with its
// corner at (40, 60), and AreaOf gives 103 for each of its 400 cells.
std::vector<Cell> CellsOf(int area) {
  const Cell corner{area / kAreaCount.y * kAreaSide, area % kAreaCount.y * kAreaSide};
  std::vector<Cell> cells;
  for (int i = 0; i < kAreaSide * kAreaSide; ++i) cells.push_back(corner + Cell{i % kAreaSide, i / kAreaSide});
  return cells;
}

PbAoiCity CityRecord(Cell cell, const PbGridUserInfo& owner) {
  return PbAoiCity({.AoiId = IdOf(cell),
                    .CityLevel = owner.FleetLevel,
                    .CityName = owner.PlayerName,
                    .OwnerId = owner.Id,
                    .LeagueId = owner.LeagueId,
                    .LeagueName = owner.LeagueName});
}

void AddCell(NsAoiInfo& update, Realm& realm, Cell cell) {
  const int64_t id = IdOf(cell);
  // A player's city takes precedence over whatever SpotAt would report for the cell, so nothing
  // else is added for it.
  if (const auto citizen = CityAt(realm, cell)) {
    PbAoiCity& city = update.Citys.emplace_back(CityRecord(cell, Describe(*citizen)));
    city.InBirthShield = citizen->Info.InBirthShield;
    city.InWarShield = citizen->Info.InWarShield;
    city.ExpirationTime = citizen->Info.ShieldValidity;
    if (const auto league = FindLeague(*citizen, citizen->Info.LeagueId)) city.LeagueIcon = league->Info.Icon;
    return;
  }
  const auto owner = OwnerAt(realm, cell);
  const int64_t ownerId = owner ? owner->Id() : 0;
  const int64_t leagueId = owner ? owner->Info.LeagueId : 0;
  switch (const Spot spot = SpotAt(realm, cell); spot.What) {
    case Spot::Kind::Rival: return update.Citys.push_back(CityRecord(cell, DescribeRival(cell, spot.TableId)));
    case Spot::Kind::Monster: return update.Monsters.push_back(PbAoiMonster({id, spot.TableId, ownerId, leagueId}));
    case Spot::Kind::Resource: return update.Resources.push_back(PbAoiResource({id, spot.TableId, ownerId, leagueId}));
    case Spot::Kind::Empty:
      if (owner) return update.OpenSquare.push_back(PbAoiOpenSquare({id, ownerId, leagueId}));
      // Untouched empty cells are left out to keep the update small. One that has ever changed is
      // named, because a client may still show what used to be there.
      if (realm.State<AreaHistory>().ChangedCells.contains(id)) update.EmptyCells.push_back(id);
  }
}

// A trader is computed from its home cell and the clock and never stored, so every observer sees
// the same ship on the same course.
std::optional<PbAoiArmyObj> TraderOf(Realm& realm, Cell home) {
  const Spot spot = SpotAt(realm, home);
  if (spot.What != Spot::Kind::Rival) return std::nullopt;
  const auto offset = [&](uint32_t salt) {
    // The remainder by 19 runs from 0 to 18, which gives an offset from -9 to 9.
    return static_cast<int>(Hash(home, salt) % (2 * kTraderReach + 1)) - kTraderReach;
  };
  const Cell away = home + Cell{offset(1), offset(2)};
  // The integer half of 9 is 4, so a rival whose destination is nearer than that, or not open
  // water, has no trader at all.
  if (Distance(home, away) < kTraderReach / 2 || !IsOpenWater(away)) return std::nullopt;

  constexpr int64_t kLeg = kBeatsPerLeg * kTraderBeat;
  // The hash shifts each ship by 0 to 5 beats. At beat 10.5 a shift of 4 gives 14.5: leg 4 is
  // even, so the ship is outbound, with 2.5 of 3 beats sailed and 10 seconds to go. EndTime stays
  // the same throughout a leg, which AddFleetNews relies on.
  const int64_t clock = realm.Now() + Hash(home, 3) % (2 * kBeatsPerLeg) * kTraderBeat;
  const bool isOutbound = clock / kLeg % 2 == 0;
  const int64_t ownerId = DescribeRival(home, spot.TableId).Id;
  return PbAoiArmyObj({.MarchArmyId = ownerId + EnumValue(EIdType::ItUserMarch),
                       .SrcPos = PosOf(isOutbound ? home : away),
                       .DesPos = PosOf(isOutbound ? away : home),
                       .PassRate = static_cast<float>(clock % kLeg) / kLeg,
                       .EndTime = realm.Now() + kLeg - clock % kLeg,
                       .State = EAoiArmyState::AasMarch,
                       .Command = isOutbound ? EMarchCommand::Collect : EMarchCommand::Back,
                       .ArtID = Rows<DRSubship>()[Hash(home, 4) % Rows<DRSubship>().size()].Id,
                       .UserId = ownerId});
}

// The players' fleets are few, so every observer is told of them all.
std::vector<PbAoiArmyObj> FleetsSeenBy(Player& player) {
  std::vector<PbAoiArmyObj> fleets;
  for (Player* other : player.GetRealm().Players()) {
    if (other == &player) continue;
    for (const Voyage& voyage : VoyagesOf(*other)) {
      if (voyage.Now != Voyage::Stage::InRally) fleets.push_back(ToAreaRecord(*other, voyage));
    }
  }
  for (const int area : player.State<Observer>().Areas) {
    for (const Cell cell : CellsOf(area)) {
      if (auto trader = TraderOf(player.GetRealm(), cell)) fleets.push_back(std::move(*trader));
    }
  }
  return fleets;
}

void AddFleetNews(NsAoiInfo& update, Player& player) {
  auto& known = player.State<Observer>().Fleets;
  auto gone = std::exchange(known, {});
  for (PbAoiArmyObj& fleet : FleetsSeenBy(player)) {
    // A fleet is news if it was unknown or its end time has changed, as when a trader turns. A
    // fleet that sails on unchanged is not sent again.
    const bool isNews = ValueOr(gone, fleet.MarchArmyId, -1) != fleet.EndTime;
    gone.erase(fleet.MarchArmyId);
    known[fleet.MarchArmyId] = fleet.EndTime;
    if (isNews) update.Armys.push_back(std::move(fleet));
  }
  // What is left in gone was known to the client but is no longer visible, so it is taken off the
  // map.
  for (const auto& [marchId, endTime] : gone) update.RemoveArmy.push_back(marchId);
}

void PushFleetNews(Player& player) {
  Observer& observer = player.State<Observer>();
  if (observer.Areas.empty()) return;
  // The next multiple of the beat strictly after now: at 40 seconds exactly it is 60. Traders turn
  // on these multiples, so the look falls right on their turn.
  observer.NextBeatAt = (player.Now() / kTraderBeat + 1) * kTraderBeat;
  NsAoiInfo update;
  AddFleetNews(update, player);
  if (!update.Armys.empty() || !update.RemoveArmy.empty()) player.Push(update);
}

NsAoiGridInfo LogIn(Player& player, const NcOBServerLogin&) {
  player.State<Observer>() = {};
  return NsAoiGridInfo({kAreaSide, kAreaCount.x, kAreaCount.y, worldgen::kWorldWidth, worldgen::kWorldHeight});
}

// The client shows one thing of an update a frame, so each area is an update of its own, with the nearest first.
void Move(Player& player, const NcOBServerMove& request) {
  Realm& realm = player.GetRealm();
  Require(request.AreaId.size() == request.AreaVersion.size() && CountOf(request.AreaId) <= kMaxObservedAreas,
          "The areas and their versions do not match.");
  player.State<Observer>().Areas = {request.AreaId.begin(), request.AreaId.end()};

  const Cell centre = CellOf(request.Pos.OrDefault());
  for (size_t i = 0; i < request.AreaId.size(); ++i) {
    const int area = request.AreaId[i];
    // Equal versions mean that the client is up to date. An area that never changed has version 1,
    // so a client that sends 0 still receives it.
    if (request.AreaVersion[i] == VersionOf(realm, area)) continue;
    NsAoiInfo update({.AreaId = {area}, .AreaVersion = {VersionOf(realm, area)}});
    std::vector<Cell> cells = CellsOf(area);
    std::ranges::stable_sort(cells, {}, [centre](Cell cell) { return Distance(cell, centre); });
    for (const Cell cell : cells) AddCell(update, realm, cell);
    player.Push(update);
  }
  // Must follow the change of Areas above, since the visible traders depend on it.
  PushFleetNews(player);
}

}  // namespace VELMORA_UNITY_ID

void CellChanged(Realm& realm, Cell cell) {
  AreaHistory& history = realm.State<AreaHistory>();
  // Both records come before the update is built: it has to carry the new version, and AddCell
  // names an emptied cell only if it is among ChangedCells.
  ++history.ChangeCounts[AreaOf(cell)];
  history.ChangedCells.insert(IdOf(cell));
  NsAoiInfo update({.AreaId = {AreaOf(cell)}, .AreaVersion = {VersionOf(realm, AreaOf(cell))}});
  AddCell(update, realm, cell);
  // Players who are offline or watch other areas get nothing now; the higher version makes Move
  // send them the area later.
  for (Player* observer : ObserversOf(realm, cell)) observer->Push(update);
}

void FleetsChanged(Realm& realm) {
  for (Player* player : realm.OnlinePlayers()) PushFleetNews(*player);
  ReinforcementsChanged(realm);
}

std::vector<Player*> ObserversOf(Realm& realm, Cell cell) {
  std::vector<Player*> observers = realm.OnlinePlayers();
  std::erase_if(observers, [cell](Player* player) { return !player->State<Observer>().Areas.contains(AreaOf(cell)); });
  return observers;
}

void RegisterAreas(Realm& realm) {
  realm.On(LogIn);
  realm.On(Move);
  realm.Listen([](Player& player, const LoggingIn&) { player.State<Observer>() = {}; });
  realm.Listen([](Player& player, const Created&) { CellChanged(player.GetRealm(), HomeOf(player)); });
  // Offline players have no beat. For the others PushFleetNews sets the next one itself each time
  // it runs.
  realm.Schedule([](Player& player) { return player.IsOnline() ? player.State<Observer>().NextBeatAt : Realm::kNever; },
                 PushFleetNews);
}

}  // namespace velmora::sandbox

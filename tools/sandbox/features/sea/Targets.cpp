// Finding one's way about the sea: what is on a cell, the search for a target, and bookmarks.
#include "base/Log.h"
#include "base/Parse.h"
#include "data/TableConst.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRMonsterslg.h"
#include "messages/Guide.h"
#include "messages/MapSign.h"
#include "sandbox/features/sea/Areas.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kSearchReach = 12;
constexpr int kNearestPlanting = 5;

struct MapSigns {
  std::vector<PbMapSign> Signs;
  VELMORA_SAVED(Signs)
};

NsCityGridInfo CityDetail(Cell cell, const PbGridUserInfo& lord) {
  return NsCityGridInfo({.AoiId = IdOf(cell),
                         .OwnerId = lord.Id,
                         .Level = lord.FleetLevel,
                         .BattleForce = static_cast<int>(lord.PlayerForce),
                         .Name = lord.PlayerName,
                         .LeagueName = lord.LeagueName,
                         .LeagueId = lord.LeagueId,
                         .Icon = lord.PlayerIcon,
                         .IsAntiInvestigation = lord.IsAntiInvestigation});
}

NsCityGridInfo CityDetail(Player& lord) {
  NsCityGridInfo detail = CityDetail(HomeOf(lord), Describe(lord));
  detail.InBirthShield = lord.Info.InBirthShield;
  detail.InWarShield = lord.Info.InWarShield;
  detail.ShieldValidity = lord.Info.ShieldValidity;
  // As in the profile: the veterans' rooms are built.
  detail.IsReinforeRoomOpen = lord.IsVeteran;
  detail.IsBeingReinforced = IsReinforced(lord);
  return detail;
}

NsResourceGridInfo ResourceDetail(Realm& realm, Cell cell, const Spot& spot) {
  NsResourceGridInfo detail({.AoiId = IdOf(cell), .TableId = spot.TableId, .Last = spot.Left});
  if (const auto worker = WorkerAt(realm, cell)) {
    const Voyage& fleet = worker->Fleet;
    detail.Collecter = PbCollecter({Describe(worker->Owner), fleet.StartAt, fleet.EndAt, fleet.Load(worker->Owner)});
  }
  return detail;
}

NsOpenSquareGridInfo SquareDetail(Realm& realm, Cell cell) {
  NsOpenSquareGridInfo detail({.AoiId = IdOf(cell)});
  if (const auto owner = OwnerAt(realm, cell)) detail.CellOwner = PbDeffencer({.UserInfo = Describe(*owner)});
  if (const auto worker = WorkerAt(realm, cell)) {
    const Voyage& fleet = worker->Fleet;
    const PbGridUserInfo user = Describe(worker->Owner);
    if (fleet.Command == EMarchCommand::Defend) detail.Deffencer = PbDeffencer({.UserInfo = user});
    if (fleet.Command == EMarchCommand::Occupy) detail.Occupier = PbOccupier({user, fleet.StartAt, fleet.EndAt});
    if (fleet.Command == EMarchCommand::Grab) detail.Grabber = PbGrabber({user, fleet.StartAt, fleet.EndAt});
  }
  return detail;
}

void TellCell(Player& player, const NcReqGridDetial&) {
  Realm& realm = player.GetRealm();
  const Cell cell = CellOf(player.RequestHead().GridId);
  if (const auto lord = CityAt(realm, cell)) {
    NsCityGridInfo detail = CityDetail(*lord);
    detail.IsReceiveContexReinfore = Reinforces(player, cell);
    return player.Push(detail);
  }
  switch (const Spot spot = SpotAt(realm, cell); spot.What) {
    case Spot::Kind::Monster: return player.Push(NsMonsterInfo({.AoiId = IdOf(cell), .TableId = spot.TableId}));
    case Spot::Kind::Resource: return player.Push(ResourceDetail(realm, cell, spot));
    case Spot::Kind::Rival: return player.Push(CityDetail(cell, DescribeRival(cell, spot.TableId)));
    case Spot::Kind::Empty: return player.Push(SquareDetail(realm, cell));
  }
}

// Empty when the tables have no such thing.
Spot WantedBy(const NcTargetSearch& search) {
  const std::map<ETargetSearchType, EMoneyType> yields{{ETargetSearchType::EIron, EMoneyType::MtIron},
                                                       {ETargetSearchType::EFish, EMoneyType::MtFish},
                                                       {ETargetSearchType::EWood, EMoneyType::MtWood},
                                                       {ETargetSearchType::EStone, EMoneyType::MtStone}};
  if (const auto yield = FindValue(yields, search.SearchType)) {
    for (const DRCollectionyard& row : Rows<DRCollectionyard>()) {
      if (row.Level == search.SearchLevel && row.Type == EnumValue(*yield)) return ResourceSpot(row.Id);
    }
    return {};
  }
  const bool isAlone = search.SearchType == ETargetSearchType::EMonster;
  for (const DRMonsterslg& row : Rows<DRMonsterslg>()) {
    if (row.Level == search.SearchLevel && (row.Type == kHuntedAlone) == isAlone) return MonsterSpot(row.Id);
  }
  return {};
}

std::vector<Cell> NearestFirst(Cell centre) {
  std::vector<Cell> cells;
  for (int y = -kSearchReach; y <= kSearchReach; ++y) {
    for (int x = -kSearchReach; x <= kSearchReach; ++x) cells.push_back({x, y});
  }
  std::ranges::stable_sort(cells, {}, [](Cell offset) { return offset.x * offset.x + offset.y * offset.y; });
  for (Cell& cell : cells) cell = cell + centre;
  std::erase_if(cells, [](Cell cell) { return !IsOpenWater(cell); });
  return cells;
}

// Whether a fleet works on the cell or is on its way there.
bool IsSought(Realm& realm, Cell cell) {
  for (Player* player : realm.Players()) {
    for (const Voyage& voyage : VoyagesOf(*player)) {
      if (voyage.Command != EMarchCommand::Back && voyage.Target() == cell) return true;
    }
  }
  return false;
}

// What cannot be found near by is put there, so that every level can be reached. Neither what a fleet is bound for
// nor the cell of a beaten monster, whose own comes back there in time, is offered.
NsTargetSearch Search(Player& player, const NcTargetSearch& search) {
  Realm& realm = player.GetRealm();
  const Spot wanted = WantedBy(search);
  if (wanted.What == Spot::Kind::Empty) return {};
  const Cell centre = CellOf(search.Pos.OrDefault());
  const std::vector<Cell> cells = NearestFirst(centre);

  auto found = FindIf(cells, [&](Cell cell) {
    const Spot spot = SpotAt(realm, cell);
    return spot.What == wanted.What && spot.TableId == wanted.TableId && !IsSought(realm, cell);
  });
  if (!found) {
    found = FindIf(cells, [&](Cell cell) {
      return Distance(cell, centre) >= kNearestPlanting && SpotAt(realm, cell).What == Spot::Kind::Empty &&
             !IsRegrowing(realm, cell) && !CityAt(realm, cell) && !OwnerAt(realm, cell) && !IsSought(realm, cell);
    });
    if (!found) return {};
    SetSpot(realm, *found, wanted);
    CellChanged(realm, *found);
  }
  return NsTargetSearch({.SearchResults = true, .GridId = IdOf(*found)});
}

bool IsFreeWater(Realm& realm, Cell cell) {
  return IsSea(cell) && SpotAt(realm, cell).What == Spot::Kind::Empty && !CityAt(realm, cell) &&
         !OwnerAt(realm, cell) && !WorkerAt(realm, cell);
}

// The guide to a territory: the pop-up of the first free cell that the player may occupy, one that touches the city or
// a chain of the player's own waters that leads to it, as the client's offer of Occupy asks. The cell comes from the
// realm's record of where the city stands, whatever the request names.
void GuideToWaters(Player& player, const NcGuideManors&) {
  Realm& realm = player.GetRealm();
  std::vector<Cell> reached{HomeOf(player)};
  std::set<std::pair<int, int>> seen{{reached[0].x, reached[0].y}};
  for (size_t next = 0; next < reached.size(); ++next) {
    for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
      const Cell cell = reached[next] + step;
      if (!seen.insert({cell.x, cell.y}).second) continue;
      if (IsFreeWater(realm, cell)) return player.Push(SquareDetail(realm, cell));
      if (OwnerAt(realm, cell).Get() == &player) reached.push_back(cell);
    }
  }
  Log::Warning("No free water touches the waters of player {0}.", player.Id());
}

NsRemoveMapSign RemoveSign(Player& player, const NcRemoveMapSign& request) {
  std::erase_if(player.State<MapSigns>().Signs,
                [cell = CellOf(request.Pos.OrDefault())](const PbMapSign& sign) { return CellOf(*sign.Pos) == cell; });
  return NsRemoveMapSign({.Pos = request.Pos});
}

NsAddMapSign AddSign(Player& player, const NcAddMapSign& request) {
  Require(request.Sign && request.Sign->Pos, "The sign has no cell.");
  std::vector<PbMapSign>& signs = player.State<MapSigns>().Signs;
  const Cell cell = CellOf(*request.Sign->Pos);
  if (const auto old = FindIf(signs, [cell](const PbMapSign& sign) { return CellOf(*sign.Pos) == cell; })) {
    *old = *request.Sign;
  } else {
    Require(CountOf(signs) < GetIntConst(TableConst::MaxMapSigns), "There is no room for another sign.");
    signs.push_back(*request.Sign);
  }
  return NsAddMapSign({.Sign = request.Sign});
}

// signs-forge COUNT: a list of COUNT bookmarks pushed as the initial sync would, on the cells (400, 300), (401, 300)
// and on, named "Mark 0", "Mark 1" and on; what the sandbox keeps is left as it is.
void ForgeSigns(Player& player, const Realm::Words& words) {
  NsInitMapSigns list;
  for (int i = 0; i < Parse<int>(words.at(0)); ++i) {
    list.Signs.push_back(PbMapSign({.TagId = 1 + i % 3,
                                    .Name = "Mark " + std::to_string(i),
                                    .Pos = PbVector2({.X = 400 + i % 500, .Y = 300 + i / 500})}));
  }
  player.Push(list);
}

}  // namespace VELMORA_UNITY_ID

void RegisterTargets(Realm& realm) {
  realm.Command("signs-forge", ForgeSigns);
  realm.On(TellCell);
  realm.On(Search);
  realm.On(AddSign);
  realm.On(RemoveSign);
  realm.On(GuideToWaters);
  realm.On(
      [](Player& player, const NcInitMapSigns&) { return NsInitMapSigns({.Signs = player.State<MapSigns>().Signs}); });
}

}  // namespace velmora::sandbox

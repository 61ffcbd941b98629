/*
 * Answers what lies on any cell of the sea, mostly by computing it from hashes instead of storing
 * it. SpotAt looks first for a saved change, then falls back to the fixed landmarks and the hashed
 * natives, and a player's city hides either. SetSpot saves a change, and the scheduled regrowth
 * erases it again, so the computed spot returns. Rivals are not stored as players: their
 * description follows from cell and level, and their id leads back to the cell.
 */
#include "sandbox/features/sea/Sea.h"

#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRMonsterslg.h"
#include "sandbox/features/Leagues.h"
#include "sandbox/features/sea/Areas.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using worldgen::kHomeWaters;

// Each square of this side holds at most one thing.
constexpr int kBlock = 3;
constexpr int kClearAroundCity = 1;
constexpr int kClearAroundFirstHome = 3;
constexpr int kCellsPerLevel = 15;
// The tutorial's own monsters, which only its staged sea shows.
constexpr int kFirstTutorialMonster = 10001;
constexpr int kRivalServer = 2;
constexpr int kRivalPowerPerLevel = 400;
constexpr int kRivalLevels = 12;
constexpr const char* kRivalNames[] = {"Blackwater", "Saltmarsh", "Redgale",   "Windlass", "Ironkeel",  "Gullhaven",
                                       "Stormwick",  "Tarpot",    "Driftwood", "Coralie",  "Old Harry", "Brinebeard"};

// Separate salts give one block independent rolls. The values feed the hash, so reordering them
// reshuffles the whole computed sea.
enum Salt : uint32_t { kColumn, kRow, kKind, kLevel, kVariety };

// Overrides by cell id. An Empty spot counts too: it keeps the native thing from showing until the
// entry is erased.
struct ChangedCells {
  std::map<int64_t, Spot> ById;
  VELMORA_SAVED(ById)
};

// Journeys rely on these: docs/sandbox.md lists them.
std::optional<Spot> LandmarkAt(Cell cell) {
  constexpr int kFishingGround = 401;
  if (cell == kHomeWaters + Cell{1, 3}) return MonsterSpot(1);
  if (cell == kHomeWaters + Cell{15, 13}) return MonsterSpot(2);
  if (cell == kHomeWaters + Cell{-1, 2}) return ResourceSpot(kFishingGround);
  if (cell == kHomeWaters + Cell{-2, -2}) return Spot{Spot::Kind::Rival, 3};
  return std::nullopt;
}

// One of the rows whose level is the highest that `level` allows; 0 without any.
template <class T, class Fits>
int PickRow(int level, uint32_t variety, Fits fits) {
  std::vector<const T*> best;
  for (const T& row : Rows<T>()) {
    if (!fits(row) || row.Level > level || (!best.empty() && row.Level < best[0]->Level)) continue;
    if (!best.empty() && row.Level > best[0]->Level) best.clear();
    best.push_back(&row);
  }
  return best.empty() ? 0 : best[variety % best.size()]->Id;
}

// Things grow stronger away from the home waters.
Spot NativeOf(Cell block, Cell cell) {
  const int remoteness = Distance(cell, kHomeWaters) / kCellsPerLevel;
  // At distance 47 with a roll of 5 this is 1 + 3 + 5 = 9; resources then go up to level 1 + 9 / 4
  // = 3, and a rival gets 1 + 9 % 12 = 10. Rival levels wrap: 12 gives 1.
  const int level = 1 + remoteness + static_cast<int>(Hash(block, kLevel) % 12);
  const uint32_t variety = Hash(block, kVariety);
  const uint32_t percent = Hash(block, kKind) % 100;
  if (percent < 32) {
    // Below level 5 these two percent become monsters hunted alone.
    const bool isRally = percent < 2 && level >= 5;
    return MonsterSpot(PickRow<DRMonsterslg>(level, variety, [=](auto& row) {
      return row.Id < kFirstTutorialMonster && (row.Type != kHuntedAlone) == isRally;
    }));
  }
  if (percent < 66) return ResourceSpot(PickRow<DRCollectionyard>(1 + level / 4, variety, [](auto&) { return true; }));
  if (percent < 73) return {Spot::Kind::Rival, 1 + level % kRivalLevels};
  return {};
}

Spot FirstSpotAt(Realm& realm, Cell cell) {
  // Landmarks come first because the block grid and the clearing around the home waters could
  // otherwise blank them.
  if (const auto landmark = LandmarkAt(cell)) return *landmark;
  const Cell block{cell.x / kBlock, cell.y / kBlock};
  // The last column and row of a block stay free, so no two things touch.
  const auto offset = [&](Salt salt) { return static_cast<int>(Hash(block, salt) % (kBlock - 1)); };
  // Cell (7, 10) is column 1, row 1 of block (2, 3), so it holds something only if both offsets
  // roll 1.
  if (cell.x % kBlock != offset(kColumn) || cell.y % kBlock != offset(kRow) || !IsOpenWater(cell)) return {};
  if (Distance(cell, kHomeWaters) <= kClearAroundFirstHome) return {};
  // Measured from where the cities stand now, so natives reappear once a city moves away.
  for (const Player* player : realm.Players()) {
    if (Distance(cell, HomeOf(*player)) <= kClearAroundCity) return {};
  }
  return NativeOf(block, cell);
}

int64_t NextRegrowth(Realm& realm) {
  int64_t next = Realm::kNever;
  for (const auto& [id, spot] : realm.State<ChangedCells>().ById) {
    if (spot.RegrowsAt != Realm::kNever && (next == Realm::kNever || spot.RegrowsAt < next)) next = spot.RegrowsAt;
  }
  return next;
}

// Needs at least one regrowing cell. It restores a single cell per call; others due at the same
// time remain the next regrowth.
void Regrow(Realm& realm) {
  auto& changed = realm.State<ChangedCells>().ById;
  const int64_t due = NextRegrowth(realm);
  const int64_t cellId = FindIf(changed, [due](const auto& entry) { return entry.second.RegrowsAt == due; })->first;
  // Erased before the announcement, so that SpotAt already gives the native spot again.
  changed.erase(cellId);
  CellChanged(realm, CellOf(cellId));
}

// A sea fog from the bag hides the city from scouts for as long as its boost lasts.
bool IsFogged(const PbUserInfo& info) {
  return std::ranges::any_of(
      info.ItemBuffs, [](const PbItemBuff& buff) { return buff.ItemType == EItemType::ItAntiInvestigationItem; });
}

}  // namespace VELMORA_UNITY_ID

Spot SpotAt(Realm& realm, Cell cell) {
  const auto changed = FindValue(realm.State<ChangedCells>().ById, IdOf(cell));
  const Spot spot = changed ? *changed : FirstSpotAt(realm, cell);
  // An emptied cell comes back as a plain Spot without its regrowth time; IsRegrowing reads the
  // saved entry for that.
  return spot.What == Spot::Kind::Empty || CityAt(realm, cell) ? Spot() : spot;
}

// Replaces any earlier change to the cell, including its regrowth time, and announces nothing
// itself.
void SetSpot(Realm& realm, Cell cell, const Spot& spot) { realm.State<ChangedCells>().ById[IdOf(cell)] = spot; }

bool IsRegrowing(Realm& realm, Cell cell) {
  const auto changed = FindValue(realm.State<ChangedCells>().ById, IdOf(cell));
  return changed && changed->RegrowsAt != Realm::kNever;
}

Spot MonsterSpot(int monsterId) {
  return FindRow<DRMonsterslg>(monsterId) ? Spot{Spot::Kind::Monster, monsterId} : Spot();
}

// Starts with the row's full reserves; an unknown id gives an empty spot.
Spot ResourceSpot(int resourceId) {
  const auto row = FindRow<DRCollectionyard>(resourceId);
  return row ? Spot{Spot::Kind::Resource, resourceId, row->Reserves} : Spot();
}

Cell HomeOf(const Player& player) { return CellOf(player.Info.Pos.OrDefault()); }

Ptr<Player> CityAt(Realm& realm, Cell cell) {
  for (Player* player : realm.Players()) {
    if (HomeOf(*player) == cell) return player;
  }
  return nullptr;
}

// Goes by the manors a player holds, not by the city; null if nobody holds the cell.
Ptr<Player> OwnerAt(Realm& realm, Cell cell) {
  for (Player* player : realm.Players()) {
    if (FindIf(player->Info.Manors, [cell](const PbManor& manor) { return CellOf(*manor.Pos) == cell; })) return player;
  }
  return nullptr;
}

PbGridUserInfo Describe(Player& player) {
  const PbUserInfo& info = player.Info;
  const auto league = FindValue(player.GetRealm().State<Leagues>().ById, info.LeagueId);
  return PbGridUserInfo({.Id = info.UserId,
                         .PlayerName = info.UserName,
                         .PlayerLevel = info.Level,
                         .FleetLevel = std::max(info.CollegeData.OrDefault().CurResearchGroup, 1),
                         .PlayerIcon = info.UserIcon,
                         .LeagueId = info.LeagueId,
                         .LeagueName = league ? league->Info.ShortName : "",
                         .PlayerForce = info.StatisticsAttr.at(EnumValue(EStatisticsattr::PA_TotalCombatPower)),
                         .IsAntiInvestigation = IsFogged(info)});
}

// The same cell and level give the same rival every time: level 3 means player level 6 and power
// 1200.
PbGridUserInfo DescribeRival(Cell cell, int level) {
  const uint32_t variety = Hash(cell, kVariety);
  return PbGridUserInfo({.Id = IdUtil::GenID(kRivalServer, EIdType::ItPlayer, IdUtil::GetSeqId(IdOf(cell))),
                         .PlayerName = kRivalNames[variety % std::size(kRivalNames)],
                         .PlayerLevel = 2 * level,
                         .FleetLevel = level,
                         .PlayerIcon = Rows<DRLordhead>()[variety % Rows<DRLordhead>().size()].Id,
                         .PlayerForce = kRivalPowerPerLevel * level});
}

// Undoes the id made in DescribeRival. It checks the id's server and type, not whether a rival
// still stands there.
std::optional<Cell> RivalHome(int64_t playerId) {
  if (IdUtil::GetServerId(playerId) != kRivalServer || IdUtil::GetTypeId(playerId) != EnumValue(EIdType::ItPlayer)) {
    return std::nullopt;
  }
  return CellOf(playerId);
}

void RegisterSea(Realm& realm) { realm.Schedule(NextRegrowth, Regrow); }

}  // namespace velmora::sandbox

// What stands on each cell. The sea is stocked by a hash of the cell, so only what has changed since is saved.
#pragma once

#include <optional>

#include "messages/Cell.h"
#include "sandbox/Feature.h"
#include "sandbox/features/sea/Chart.h"

namespace velmora::sandbox {

// The Type of a Monsterslg row that a fleet hunts alone; any other is a rally's.
constexpr int kHuntedAlone = 1;

struct Spot {
  // A rival is a city that no one plays.
  enum class Kind { Empty, Monster, Resource, Rival };

  Kind What = Kind::Empty;
  // A row of Monsterslg or Collectionyard; a rival's level.
  int TableId = 0;
  // Of a resource.
  int Left = 0;
  // When an emptied cell is as it was at first.
  int64_t RegrowsAt = Realm::kNever;
  VELMORA_SAVED(What, TableId, Left, RegrowsAt)
};

// Empty on a player's city.
Spot SpotAt(Realm& realm, Cell cell);
// Tell the observers with CellChanged.
void SetSpot(Realm& realm, Cell cell, const Spot& spot);
// Whether what was taken from the cell is yet to come back.
bool IsRegrowing(Realm& realm, Cell cell);
Spot MonsterSpot(int monsterId);
Spot ResourceSpot(int resourceId);

Cell HomeOf(const Player& player);
Ptr<Player> CityAt(Realm& realm, Cell cell);
// Whose territory the cell is.
Ptr<Player> OwnerAt(Realm& realm, Cell cell);

PbGridUserInfo Describe(Player& player);
PbGridUserInfo DescribeRival(Cell cell, int level);
// The home of the rival with that player id, if it is one.
std::optional<Cell> RivalHome(int64_t playerId);

}  // namespace velmora::sandbox

// Moving a player's city to free waters, for a relocation item or for diamonds.
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRSlgitemprice.h"
#include "messages/Defense.h"
#include "sandbox/Economy.h"
#include "sandbox/Feature.h"
#include "sandbox/features/sea/Areas.h"
#include "sandbox/features/sea/Sea.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// The price of the move when there is no item, in diamonds.
int64_t DiamondPrice(int itemId) {
  const auto price = TableMgr::GetDataRow<DRSlgitemprice>(itemId);
  Require(static_cast<bool>(price), "The relocation item has no price.");
  return price->Itemprice;
}

NsMoveCity MoveCity(Player& player, const NcMoveCity& request) {
  Require(static_cast<bool>(request.Destination), "No destination.");
  Realm& realm = player.GetRealm();
  const Cell from = HomeOf(player);
  const Cell to = CellOf(*request.Destination);
  Require(IsSea(to), "The city cannot stand on land.", ErrorCode::ErrInvalidOperation);
  Require(to != from && !CityAt(realm, to) && SpotAt(realm, to).What == Spot::Kind::Empty,
          "Something is there already.", ErrorCode::ErrInvalidOperation);

  const int itemId = GetIntConst(TableConst::MoveCityItem);
  if (request.UseMoney) {
    Charge(player, EMoneyType::MtDiamond, DiamondPrice(itemId));
  } else {
    Charge(player, Cost{.Items = {{itemId, 1}}});
  }
  player.Info.Pos = PosOf(to);
  CellChanged(realm, from);
  CellChanged(realm, to);
  return NsMoveCity({.Position = PosOf(to), .Type = EMoveCityType::McMove});
}

}  // namespace VELMORA_UNITY_ID

void RegisterMoves(Realm& realm) { realm.On(MoveCity); }

}  // namespace velmora::sandbox

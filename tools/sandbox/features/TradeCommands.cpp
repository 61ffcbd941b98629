// What a journey gives the online player in the NPC cities: a share of one, a trade route.
#include "data/rows/DRNpccity.h"
#include "data/rows/DRNpcexchangeitem.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Trade.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using namespace Msg::Explore;

// `trade-share CITY SHARE`: the online player owns that share of the city, as if he had invested until then.
void SetShare(Player& player, const Realm::Words& words) {
  const DRNpccity& city = Row<DRNpccity>(Parse<int>(words.at(0)));
  const double share = Parse<double>(words.at(1));
  Require(share >= 0 && share < 1, "A share is at least 0 and less than 1.");
  player.State<Trader>().OwnShares[city.Id] = share;
  player.Push(Exploration(player, {}));
}

// `trade-route GOODS CITY`: the online player has the route that selling the goods in that city offers, as if he had
// confirmed it there. It takes the place of the least one when there are as many as can be.
void AddRoute(Player& player, const Realm::Words& words) {
  const auto& goods = Row<DRNpcexchangeitem>(Parse<int>(words.at(0)));
  const DRNpccity& city = Row<DRNpccity>(Parse<int>(words.at(1)));
  BuildRoute(player, NcBuildTradeRoute({.City = city.Id, .Goods = {goods.Id}}));
  player.Push(Exploration(player, {}));
}

}  // namespace VELMORA_UNITY_ID

void RegisterTradeCommands(Realm& realm) {
  realm.Command("trade-share", SetShare);
  realm.Command("trade-route", AddRoute);
}

}  // namespace velmora::sandbox

#pragma once

#include <map>
#include <set>
#include <vector>

#include "messages/Explore.h"
#include "sandbox/Archive.h"

namespace velmora::sandbox {

class Player;

struct Trader {
  struct Route {
    int Goods = 0;
    int City = 0;
    int Benefit = 0;
    VELMORA_SAVED(Goods, City, Benefit)
  };

  // By city, then by goods; a city that has not traded yet has its table's stock.
  std::map<int, std::map<int, int>> Stocks;
  std::map<int, int> Hold;
  std::map<int, double> OwnShares;
  std::map<int, int64_t> Capitals;
  std::set<int> Discovered;
  std::vector<Route> Routes;
  VELMORA_SAVED(Stocks, Hold, OwnShares, Capitals, Discovered, Routes)
};

Msg::Explore::NsSyncExploration Exploration(Player& player, const Msg::Explore::NcSyncExploration&);
Msg::Explore::NsBuildTradeRoute BuildRoute(Player& player, const Msg::Explore::NcBuildTradeRoute& request);

}  // namespace velmora::sandbox

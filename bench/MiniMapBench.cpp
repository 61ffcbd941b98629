// The sea chart's first opening at sea, with every NPC city of the sample world, a trade route for every kind of goods
// and the liners that sail.
#include <cstdio>
#include <optional>

#include "Harbour.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "messages/Explore.h"
#include "models/ModelManager.h"
#include "models/explore/CityManager.h"
#include "models/explore/NpcExchangeGoodsManager.h"
#include "models/world/CruiseLiner.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/Minimap.h"

namespace {

using namespace velmora;

// Each kind of goods carried from its home port to the next port of the list.
void GiveEveryRoute() {
  Msg::Explore::NsBuildTradeRoute routes;
  const auto& cities = CityManager::Citys();
  for (const NpcExchangeGoods& goods : NpcExchangeGoodsManager::AllGoods()) {
    for (size_t i = 0; i < cities.size(); ++i) {
      if (cities[i].Id != goods.HomeCity) continue;
      routes.Goods.push_back(goods.ID);
      routes.Citys.push_back(cities[(i + 1) % cities.size()].Id);
      routes.Benefits.push_back(100);
    }
  }
  ModelManager::Get<NpcExchangeGoodsManager>().On(routes);
}

}  // namespace

int main() {
  drive::GameClient client;
  drive::Player player(client);
  ReachHarbour(player, 2);
  player.Tap("SLGMain/OutCity");
  player.Advance(5);
  GiveEveryRoute();
  const auto milliseconds = FirstOpeningMilliseconds(client, UIFormId::MiniMap);
  // What the chart asked for is answered now, outside the figure.
  client.Step(drive::Player::kFrameSeconds);
  if (!milliseconds) {
    std::fprintf(stderr, "The sea chart did not open.\n");
    return EXIT_FAILURE;
  }
  std::printf("minimap_open_ms %.1f\n", *milliseconds);
  std::fprintf(stderr, "With %zu cities, %zu routes and %d liners.\n", CityManager::Citys().size(),
               NpcExchangeGoodsManager::TradeRoutes().size(),
               static_cast<int>(ModelManager::Get<CruiseLiner>().CruiseLinerDic.size()));
  return EXIT_SUCCESS;
}

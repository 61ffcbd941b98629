// The sea chart's first opening at sea, with every NPC city of the sample world, a trade route for every kind of goods
// and the liners that sail.
#include <chrono>
#include <cstdio>
#include <optional>

#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/app/Engine.h"
#include "engine/ui/Canvas.h"
#include "messages/Explore.h"
#include "models/ModelManager.h"
#include "models/explore/CityManager.h"
#include "models/explore/NpcExchangeGoodsManager.h"
#include "models/world/CruiseLiner.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/Minimap.h"

namespace {

using namespace velmora;
using RealClock = std::chrono::steady_clock;

// The chart needs no answer from the server, so it opens within a few frames or not at all.
constexpr int kMostFramesToOpen = 30;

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

// From the request until the chart is open and laid out, or nothing when it does not open.
// Only the engine runs: the sandbox stands still, so no round trip is in the figure.
std::optional<double> FirstOpening(drive::GameClient& client) {
  const auto start = RealClock::now();
  UIExtension::OpenUIForm(UIFormId::MiniMap);
  for (int frame = 0; !UIExtension::GetUIFormByTableId(UIFormId::MiniMap); ++frame) {
    if (frame == kMostFramesToOpen) return std::nullopt;
    client.GetEngine().Step(drive::Player::kFrameSeconds);
  }
  // The frame in which the form opens, then its layout.
  client.GetEngine().Step(drive::Player::kFrameSeconds);
  Canvas::UpdateAll();
  const double milliseconds = std::chrono::duration<double, std::milli>(RealClock::now() - start).count();
  // What the chart asked for is answered now, outside the figure.
  client.Step(drive::Player::kFrameSeconds);
  return milliseconds;
}

}  // namespace

int main() {
  drive::GameClient client;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  player.WaitClosed("Loading", 30);
  player.Advance(2);
  player.Tap("SLGMain/OutCity");
  player.Advance(5);
  GiveEveryRoute();
  const auto milliseconds = FirstOpening(client);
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

#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "engine/scene/Math.h"
#include "models/ServerModel.h"

namespace velmora {

// Liners sail a fixed route through NPC cities. The server gives the start and the speed, and the client works out the
// voyage. No timer runs: a leg begins when the ship's view arrives at the end of the one before.
class CruiseLiner : public ServerModel<CruiseLiner> {
 public:
  // One leg, from city to city.
  struct Route {
    float NeedSecond = 0;
    int64_t BeginTick = 0;
    int64_t EndTick = 0;
    float Distance = 0;
    Vector2Int StartPos{};
    Vector2Int EndPos{};
    // The cells where the course turns, from StartPos to EndPos; the sea chart draws the voyage along them.
    std::vector<Vector2Int> Path;
  };

  struct Liner {
    int64_t BeginTick = 0;
    std::vector<CruiseLiner::Route> Route;
    // In cells per second.
    float Speed = 0;
    // The legs that lie behind.
    int Step = 0;
  };

  Ptr<const Liner> GetLiner(int64_t armyId) const;
  void AddCruiseLiner(const Msg::PbCruiseLiner& record);
  // Sends the ship along the leg that is under way. Without one the liner is removed.
  void OnSetSail(int tableId);
  void Reset() { CruiseLinerDic.clear(); }

  using Handles = Messages<Msg::NsSyncCruiseLiner, Msg::NsStartCruiseLiner>;
  void On(const Msg::NsSyncCruiseLiner& message);
  void On(const Msg::NsStartCruiseLiner& message);

  // By row of Localcruiseship.
  OrderedMap<int, Liner> CruiseLinerDic;

 protected:
  void OnInit() override;
  void OnClear() override { Reset(); }

 private:
  void OnGameInitFinish();
  void OnArmyViewArriver(int64_t armyId);
};

}  // namespace velmora

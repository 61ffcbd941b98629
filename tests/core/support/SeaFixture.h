#pragma once

#include "core/support/WorldFixture.h"
#include "core/world/model/World.h"

namespace velmora {

class WorldObjectViewMgr;

// At sea, looking at the player's city, with a canvas for the widgets of what floats there.
class SeaFixture : public WorldFixture {
 protected:
  SeaFixture();

  static Model::World& Chart();
  static WorldObjectViewMgr& Views();
  // These return the id of what they add.
  static int64_t AddMonster(Vector2Int cell, int tableId);
  static int64_t AddResource(Vector2Int cell, int tableId);
  static int64_t AddCity(Vector2Int cell, ClientCorePbAoiCity city);
  // A stranger's fleet that arrives in that many seconds.
  int64_t AddFleet(Vector2Int from, Vector2Int to, float seconds, ClientCoreAoiArmyObj fleet = {});

 private:
  void BuildHudCanvas();

  int m_FleetCount = 0;
};

}  // namespace velmora

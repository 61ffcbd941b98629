#pragma once

#include <vector>

#include "dungeon/entities/EntityRecords.h"

namespace velmora::pve::LayerPositionLogic {

struct Placed {
  // Its position is a cell of the layer, which has 5 rows.
  EntitySetupParam setup;
  // The table ids of what it drops when it dies.
  std::vector<int> dropItems;
};

// Lays out one layer, and returns it in the order of its cells. Whatever finds no place is left out.
//
// An entity whose position is a cell of the layer gets that cell, the others a random one. The index of a drop's
// position is the table id of the monster that must carry it, or 0 for any. In both lists the choosy ones go first,
// and then the higher priorities.
std::vector<Placed> Place(Pve& pve, std::vector<EntitySetupParam> entities, std::vector<EntitySetupParam> dropItems);

}  // namespace velmora::pve::LayerPositionLogic

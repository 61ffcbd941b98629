#include "economy/purchase/OfferLoot.h"

#include "panels/items/SlgBagPropNew.h"

namespace velmora {

void FillLootCells(Scope& scope, const Handle<SceneObject>& parent, const std::vector<LootResult>& loot) {
  std::vector<SlgBagPropNew::Param> cells;
  for (const LootResult& entry : loot) cells.push_back(SlgBagPropNew::Param::Of(entry));
  SlgBagPropNew::Fill(scope, parent, cells);
}

}  // namespace velmora

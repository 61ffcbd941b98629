/*
 * Puts one pooled cell into a container for each loot entry, and closes the replay under a result.
 */
#include "world/tradeking/FightResultLoot.h"

#include "panels/items/SlgBagPropNew.h"

namespace velmora {

void ShowLoot(Scope& scope, const std::vector<LootResult>& loot, const Handle<SceneObject>& content,
              const Trackable* owner) {
  for (const LootResult& item : loot) {
    SlgBagPropNew::Param cell = SlgBagPropNew::Param::Of(item);
    cell.New = item.New;
    // The content handle is captured by value, so the callback does not depend on this call's
    // arguments.
    UIEntityBase::Pop<SlgBagPropNew>(scope, cell, {owner, [content](SlgBagPropNew& made) { made.SetParent(content); }});
  }
}

void CloseRelation(const Handle<UGuiFormController>& relation) {
  if (relation && relation->IsOpen()) relation->Close();
}

}  // namespace velmora

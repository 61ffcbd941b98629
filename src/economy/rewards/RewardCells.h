// What the pop-ups that list what the player has received share.
#pragma once

#include <vector>

#include "base/Scope.h"
#include "panels/items/SlgBagPropNew.h"

namespace velmora {

// Fills `content` with the cells, for as long as `scope` lasts, and scrolls its list to the top.
void ShowRewardCellsFromTop(Scope& scope, const Handle<SceneObject>& content,
                            const std::vector<SlgBagPropNew::Param>& cells);

}  // namespace velmora

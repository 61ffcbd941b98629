#pragma once

#include <vector>

#include "base/Scope.h"
#include "data/LootResult.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// The item cells of a list of rewards, under the parent, for as long as the scope lasts.
void FillLootCells(Scope& scope, const Handle<SceneObject>& parent, const std::vector<LootResult>& loot);

}  // namespace velmora

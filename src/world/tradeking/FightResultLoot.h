// What the results that a fight's replay opens over itself share: the loot's cells and closing the replay.
#pragma once

#include <vector>

#include "base/Scope.h"
#include "engine/scene/SceneObject.h"
#include "panels/params/ReplayParams.h"
#include "ui/UIFormController.h"

namespace velmora {

// An item that a sample's loot holds.
inline constexpr int kSampleLootItem = 1002;

// The loot's cells go back to their pool when the scope ends.
void ShowLoot(Scope& scope, const std::vector<LootResult>& loot, const Handle<SceneObject>& content,
              const Trackable* owner);

// Closes the replay under a result, if it is still open.
void CloseRelation(const Handle<UGuiFormController>& relation);

}  // namespace velmora

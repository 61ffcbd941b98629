#pragma once

#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// The named elements of a view that the dungeon's screens copied from a template. A view that has none gets an empty
// collector, whose look-ups miss.
inline ReferenceCollector& RcOf(const Handle<SceneObject>& view) {
  return *view->GetOrAddComponent<ReferenceCollector>();
}

}  // namespace velmora

#pragma once

#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// A panel that the battle screen hands over by its root object: the root, and the view of the keys in the root's
// collector, bound once.
template <class View>
struct PanelView {
  Handle<SceneObject> Root;
  View Keys;

  void Bind(const Handle<SceneObject>& root) {
    Root = root;
    Keys.Bind(*root->GetComponent<ReferenceCollector>());
  }
};

}  // namespace velmora

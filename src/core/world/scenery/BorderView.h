#pragma once

#include <vector>

#include "core/world/scenery/DisplayObject.h"
#include "core/world/scenery/WorldViewData.h"

namespace velmora {

// Frames the map: the sea fades into the border colour, and opaque strips hide what lies beyond.
class BorderView {
 public:
  // The width of the opaque strips.
  static constexpr float Expand = 10;

  bool Init(const WorldViewData& data);
  void SetVisible(bool visible);
  void Destroy();

 private:
  Handle<SceneObject> m_Go;
  std::vector<Ref<DisplayObject>> m_Quads;
};

}  // namespace velmora

#pragma once

#include "engine/scene/Math.h"

namespace velmora {

// The surface that is drawn on. Screen points are in pixels from the bottom-left corner.
class Screen {
 public:
  static constexpr Vector2Int kReferenceSize{1080, 1920};

  static Vector2Int Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

  // The window calls this; so may a test. The size is at least one pixel each way.
  static void SetSize(Vector2Int size);
};

}  // namespace velmora

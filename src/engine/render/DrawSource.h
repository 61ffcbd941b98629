#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Behaviour.h"

namespace velmora {

class Camera;

// Names for bands of the drawing order. An unknown name counts as "Default", which is 0.
class SortingLayers {
 public:
  // Lists the layers that lie above "Default", lowest first.
  static void Define(std::vector<std::string> names);
  static int Value(std::string_view name);
};

// Anything that draws while it is enabled: a renderer, a canvas. An override of OnEnable or OnDisable calls this one.
class DrawSource : public Behaviour {
 public:
  // Called once a frame for each camera, and last with none for the overlay, which lies over all cameras and is
  // measured in screen pixels. The source decides which of them sees it. It must not change the tree.
  virtual void Draw(DrawList& list, const Camera* camera) = 0;

  // The enabled sources, in the order in which they were enabled.
  static const std::vector<DrawSource*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velmora

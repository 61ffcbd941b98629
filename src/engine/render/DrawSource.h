#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Behaviour.h"

namespace velmora {

class Camera;

// Names for bands of the drawing order, lowest first: "Default" (0), then "CommonPop" for what flies above a dimmed
// screen, then "Tips" for the small panels that open at the finger over everything else.
class SortingLayers {
 public:
  static const std::vector<std::string_view>& Names();
  static bool IsDefined(std::string_view name);
  // Throws for a name that is not defined, so that a misspelt layer never sorts as "Default" unnoticed.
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
  // Grows with each round in which the sources draw a frame's lists, or build them afresh for the check. The tree
  // stands still during a round, so a source may keep what it works out from the tree for the rest of it.
  static uint64_t Round();
  static void BeginRound();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velmora

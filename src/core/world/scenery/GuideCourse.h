#pragma once

#include "engine/scene/Math.h"

namespace velmora {

class SceneObject;

// The straight run of a tutorial fleet, with an arrow laid along it.
struct GuideCourse {
  Quaternion Heading() const { return LookRotation(End - Start); }
  // A little short of the end, so that the fleet does not sit on its target.
  Vector3 StopPoint() const;
  // Shows the arrow and stretches its sprite from the start to the end.
  void LayArrow(SceneObject& arrow) const;

  Vector3 Start;
  Vector3 End;
};

}  // namespace velmora

#pragma once

#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace velmora {

// Fans cards out on an arc that turns as its object, the content of a sideways scroll view, moves.
class ContentSort : public UIBehaviour {
 public:
  VELMORA_COMPONENT(ContentSort)

  static constexpr float kCellWidth = 166;
  // Room at each end of the content for the outer cards' tilt.
  static constexpr float kEdge = 24;

  // The top of the arc.
  Handle<SceneObject> center;
  std::vector<Handle<SceneObject>> transforms;
  // These two are in world units.
  float posYFix = 0;
  float radius = 0;
  // Degrees between neighbours.
  float angle = 0;
  // The distance scrolled for each degree.
  double speed = 60;
  float moveSpeed = 100;

  void AddItem(const Handle<SceneObject>& go) { transforms.push_back(go); }
  void RemoveItem(const Handle<SceneObject>& go);
  void RemoveItems() { transforms.clear(); }
  // Makes the content as wide as that many cards, as far apart as the arc sets them.
  void UpdateSize(int size);

 protected:
  void Remap(const CloneMap& map) override { map(center, transforms); }
  void Update() override;
};

}  // namespace velmora

#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

// A behaviour of an object with a rectangle. Attaching it adds the rectangle where there is none.
class UIBehaviour : public Behaviour {
 public:
  RectTransform& Transform() const { return *RectTransform::Of(Object()); }

  // Shows or hides the whole object.
  void SetActive(bool active) const { Object().SetActive(active); }

 protected:
  void OnAttached() override { Object().GetOrAddComponent<RectTransform>(); }
};

}  // namespace velmora

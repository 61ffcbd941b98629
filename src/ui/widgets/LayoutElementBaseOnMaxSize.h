#pragma once

#include "engine/ui/LayoutGroup.h"

namespace velmora {

// Gives up height so that a container around it stays within a maximum.
class LayoutElementBaseOnMaxSize : public LayoutElement {
 public:
  VELMORA_COMPONENT(LayoutElementBaseOnMaxSize)

  Handle<RectTransform> sizeRoot;
  float maxRootSize = 0;
  float minSelfSize = 0;
  // Set it after changing the content: the element then takes its natural height again before it gives any up.
  bool resetPreferedHeight = false;

 protected:
  void Remap(const CloneMap& map) override { map(sizeRoot); }
  void LateUpdate() override;
};

}  // namespace velmora
